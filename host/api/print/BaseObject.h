#pragma once

#include <iosfwd>
#include <utility>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

namespace ulvo::print2 {

/// The root of the print classes. An object belongs to one print and to the thread that runs it.
class BaseObject : public boost::intrusive_ref_counter<BaseObject, boost::thread_unsafe_counter> {
public:
    virtual ~BaseObject();

    /// Describes the object for a developer.
    virtual void dump(std::ostream& out) const;
};

/// Shares a `BaseObject` on the heap; the last pointer destroys it.
template <typename T>
using BaseIntrusivePtr = boost::intrusive_ptr<T>;

template <typename T, typename... Arguments>
BaseIntrusivePtr<T> makeObject(Arguments&&... arguments) {
    return BaseIntrusivePtr<T>{new T(std::forward<Arguments>(arguments)...)};
}

}  // namespace ulvo::print2
