/*
 * Keeps a name, a text and a table of values, and passes reads and writes of values on to that
 * table. Reading a field that was never set gives "", the same as reading one that was set to "".
 */
#pragma once

#include <cstddef>
#include <string>

#include "comp/ulvoozu2/payload/WertTabelle.h"
#include "rules/core/support/ISudaDaten.h"

namespace ulvo::ozu2 {

/// The named set of Suda values that every data block carries.
class OZUSudaDaten final : public olvernrules_48_0::ISudaDaten {
public:
    std::string getWert(const IIdentifier* feld) const override { return werte_.get(feld); }
    void setWert(const IIdentifier& feld, const std::string& wert) override { werte_.set(OZUIdentifier(feld), wert); }
    std::string getName() const override { return name_; }
    void setName(const std::string& name) override { name_ = name; }
    std::string getText() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    [[nodiscard]] olvernrules_48_0::ISudaDatenIterator* createIterator() const override;

    std::size_t size() const { return werte_.getEintraege().size(); }
    // A value stored as "" is still an entry of the table, so a set that holds one is not empty.
    bool isLeer() const { return name_.empty() && text_.empty() && size() == 0; }

private:
    std::string name_;
    std::string text_;
    WertTabelle werte_;
};

}  // namespace ulvo::ozu2
