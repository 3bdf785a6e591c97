#include "host/api/print/BaseObject.h"

#include <ostream>
#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace ulvo::print2 {

BaseObject::~BaseObject() = default;

void BaseObject::dump(std::ostream& out) const {
    out << boost::core::demangle(typeid(*this).name());
}

}  // namespace ulvo::print2
