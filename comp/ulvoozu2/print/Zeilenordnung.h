#pragma once

#include "comp/ulvoozu2/payload/OZUDaten.h"

namespace ulvo::ozu2 {

/// Re-keys the values of `block` so that key order is print order.
///
/// A repeated group may have an index field, whose value names the row. Each row of such a group moves to the position
/// of its index value: its place in the enumeration, or among the sorted values that the block holds. A row without an
/// index value first gets the field's default. Of two rows that end up in one place, the values of the first stay.
/// Every value also gets the Usb number that its field asks for, or none.
///
/// A block whose data kind has no index field stays as it is. Throws when a numeric index field holds no number.
void ordneZeilen(OZUDaten& block, const IMetaDatenartVZApp& meta);

}  // namespace ulvo::ozu2
