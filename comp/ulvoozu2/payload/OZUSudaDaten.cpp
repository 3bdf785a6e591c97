/*
 * Makes an iterator over the entries of the value table with `new` and returns the raw pointer.
 */
#include "comp/ulvoozu2/payload/OZUSudaDaten.h"

#include "comp/ulvoozu2/payload/OZUDatenIterator.h"

namespace ulvo::ozu2 {

olvernrules_48_0::ISudaDatenIterator* OZUSudaDaten::createIterator() const {
    return new OZUSudaDatenIterator(werte_.getEintraege());
}

}  // namespace ulvo::ozu2
