#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/print/BaseObject.h"
#include "host/api/print/Variables.h"

namespace ulvo::print2 {

/// What is known about one field instance apart from its value.
class DataItem final : public BaseObject {
public:
    struct Angaben {
        std::string kennung{};
        std::string sachbereich{};  ///< Empty for none.
        std::string kennzahl{};     ///< Empty for none.
        std::optional<int> mzi{};   ///< The row of the field.
        bool hatUsb = false;
        SimplyTypedMap eigenschaften{};
    };

    explicit DataItem(Angaben angaben) : angaben_(std::move(angaben)) {}

    /// Identifies the item in messages.
    const std::string& getKennung() const { return angaben_.kennung; }
    bool hatKennzahl() const { return !angaben_.kennzahl.empty(); }
    bool hatUsb() const { return angaben_.hatUsb; }
    std::optional<int> getMzi() const { return angaben_.mzi; }
    /// Empty for none.
    const std::string& getSachbereich() const { return angaben_.sachbereich; }
    /// False, with `wert` unchanged, when the item has no such property.
    bool getEigenschaft(std::string_view name, std::string& wert) const {
        return angaben_.eigenschaften.getStringVariable(name, wert);
    }

private:
    Angaben angaben_;
};

/// The value of one field instance.
class DataField : public BaseObject {
public:
    explicit DataField(std::string wert) : wert_(std::move(wert)) {}

    const std::string& getWert() const { return wert_; }

private:
    std::string wert_;
};

class DataItemDataField final : public DataField {
public:
    DataItemDataField(std::string wert, BaseIntrusivePtr<DataItem> item)
        : DataField(std::move(wert)), item_(std::move(item)) {}

    const BaseIntrusivePtr<DataItem>& getDataItem() const { return item_; }

private:
    BaseIntrusivePtr<DataItem> item_;
};

}  // namespace ulvo::print2
