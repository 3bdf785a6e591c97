#include "generated/common/Meta.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace ulvo::generated {
namespace {

/// Line breaks and the printable characters of ISO 8859-15, without a few signs; both bounds included.
constexpr std::pair<char16_t, char16_t> erlaubteZeichen[] = {
    {0x000A, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x007E}, {0x00A1, 0x00A3}, {0x00A5, 0x00A5}, {0x00A7, 0x00A7},
    {0x00AA, 0x00AC}, {0x00AE, 0x00B3}, {0x00B5, 0x00B5}, {0x00B9, 0x00BB}, {0x00BF, 0x00FF}, {0x0152, 0x0153},
    {0x0160, 0x0161}, {0x0178, 0x0178}, {0x017D, 0x017E}, {0x20AC, 0x20AC},
};

std::array<const rules::FeldInfo*, 2> feldTabellen(const Regelwerk& regelwerk) {
    return {regelwerk.felder, nullptr};
}

}  // namespace

Meta::Meta(const Regelwerk& regelwerk)
    : meta_(regelwerk.satz, feldTabellen(regelwerk).data(), regelwerk.container, nullptr) {
    rules::Zeichensatz zeichensatz;
    for (const auto& [erstes, letztes] : erlaubteZeichen) zeichensatz.insert(erstes, letztes);
    getMetaDataValidierung()->setZeichensatz(zeichensatz);
}

boost::any Meta::getEigenschaft(const rules::DatenartInfo& satz, const std::string& key) {
    namespace datenartkey = rules::datenartkey;
    if (key == datenartkey::datenart) return std::string(satz.datenart);
    if (key == datenartkey::appVersion) {
        return rules::hatText(satz.appVersion) ? std::string(satz.appVersion) : boost::any();
    }
    if (key == datenartkey::version) return std::string(satz.version);
    if (key == datenartkey::anwendung) return std::string(satz.anwendung);
    if (key == datenartkey::branchUrsprung) return std::string(satz.branchUrsprung);
    if (key == datenartkey::dezimaltrenner) return satz.dezimaltrenner;
    if (key == datenartkey::vzBasiert) return satz.vzBasiert;
    if (key == datenartkey::k58tr) return satz.k58tr;
    if (key == datenartkey::vz) return {};
    throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace ulvo::generated
