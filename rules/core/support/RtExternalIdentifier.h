#pragma once

#include <string>
#include <vector>

#include "rules/core/support/IIdentifier.h"

namespace olvernrules_48_0 {

/// The runtime's value class for a field instance in the data's own terms.
class RtExternalIdentifier final : public IIdentifier {
public:
    explicit RtExternalIdentifier(const IIdentifier& feld);
    RtExternalIdentifier(std::string pfadName, std::vector<int> indizes, int usb);

    const std::string& getPfad() const override { return pfadName_; }
    const std::vector<int>& getIndizes() const override { return indizes_; }
    int getUsb() const override { return usb_; }
    [[nodiscard]] IIdentifier* clone() const override;
    virtual void setUsb(int usb) { usb_ = usb; }

    /// Orders by the bytes of the path, then the Usb number, then the indices.
    bool operator<(const RtExternalIdentifier& other) const;

private:
    int usb_;
    std::vector<int> indizes_;
    std::string pfadName_;
};

}  // namespace olvernrules_48_0
