#pragma once

#include <string>
#include <vector>

namespace olvernrules_48_0 {

/// The Usb number of an instance that belongs to no numbered form copy.
inline constexpr int ohneUsb = -2;

/// One field instance as the data names it.
/// Among the relevant identifiers of a partial run, an index or a Usb number of 0 stands for any value.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    /// One step per nesting level, separated by "/".
    virtual const std::string& getPfad() const = 0;
    /// One index per nesting level, counting from 1.
    virtual const std::vector<int>& getIndizes() const = 0;
    /// The number of the form copy that the value belongs to, or `ohneUsb`.
    virtual int getUsb() const = 0;
    /// The caller owns the copy.
    [[nodiscard]] virtual IIdentifier* clone() const = 0;
};

}  // namespace olvernrules_48_0
