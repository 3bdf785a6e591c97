#pragma once

#include <string>

#include "comp/ulvoozu2/payload/OZUErklDaten.h"

namespace ulvo::ozu2 {

/// A read-only view of a data block in which every container counts as filled.
///
/// Values, iteration and ticket come from the block, which must outlive the view, as must `meta`. Everything else is
/// answered by the view's own copy of the `Block` part, so `getXPath` knows nothing of a mapping.
template <typename Block>
class DatenWrapper : public Block {
public:
    DatenWrapper(const Block& quelle, const IMetaDatenartVZApp* meta) : Block(quelle), quelle_(&quelle), meta_(meta) {}

    /// "x" for the path of a container.
    std::string getWert(const IIdentifier* feld) const override;
    [[nodiscard]] olvernrules_48_0::IDatenIterator* createIterator() const override {
        return quelle_->createIterator();
    }
    /// Throws `std::runtime_error`.
    void addWert(const IIdentifier& feld, std::string wert) override;
    const std::string& getNutzdatenTicket() const override { return quelle_->getNutzdatenTicket(); }

protected:
    const Block& getQuelle() const { return *quelle_; }

private:
    const Block* quelle_;
    const IMetaDatenartVZApp* meta_;
};

extern template class DatenWrapper<OZUDaten>;
extern template class DatenWrapper<OZUErklDaten>;

class OZUDatenWrapper final : public DatenWrapper<OZUDaten> {
public:
    using DatenWrapper::DatenWrapper;
};

class OZUErklDatenWrapper final : public DatenWrapper<OZUErklDaten> {
public:
    using DatenWrapper::DatenWrapper;

    std::string getWeiterenWert(const IIdentifier* feld) const override { return getQuelle().getWeiterenWert(feld); }
};

}  // namespace ulvo::ozu2
