#include "rules/checks/dates/DatumBereich.h"

#include <algorithm>
#include <stdexcept>

#include "rules/checks/dates/DatumsMuster.h"

namespace olvernrules_48_0 {

using boost::posix_time::ptime;

DatumBereich::DatumBereich(const ptime& von, const ptime& bis, const ValidationLogger& logger)
    : von_(von), bis_(bis), logger_(logger) {
    if (von.is_not_a_date_time() || bis.is_not_a_date_time()) {
        throw std::runtime_error(
            "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
    }
}

bool DatumBereich::ueberschneidet(const DatumBereich& anderer) const {
    return isGueltig() && anderer.isGueltig() && bis_ >= anderer.von_ && anderer.bis_ >= von_;
}

bool DatumBereich::ueberschneidetEinen(const std::vector<DatumBereich>& liste) const {
    return std::ranges::any_of(liste, [this](const DatumBereich& anderer) { return ueberschneidet(anderer); });
}

void teileDatumBereich(const std::string& text, const std::string& trenner, std::vector<std::string>& teile) {
    const std::size_t pos = trenner.empty() ? text.size() / 2 : text.find(trenner);
    if (pos == std::string::npos) {
        teile = {text, text};
    } else {
        teile = {text.substr(0, pos), text.substr(pos + trenner.size())};
    }
}

bool isEndeVorAnfang(const std::string& anfang, const std::string& ende, const std::string& format, bool schlusspunkt,
                     const int* grenzModus) {
    if (*grenzModus == grenzmodus::KEINE_ANPASSUNG) return false;
    const auto lies = [&](const std::string& text) {
        constexpr unsigned SCHALTJAHR = 2000;  // admits every day and month
        TeilbekanntesDatum grenze(text, format);
        bereiteGrenzeVor(grenze, format, schlusspunkt, SCHALTJAHR);
        return parseDatumGeprueft(grenze.getText(), grenze.getFormat());
    };
    try {
        return lies(ende) < lies(anfang);
    } catch (const std::runtime_error&) {
        return false;
    }
}

void ermittleGrenzJahre(const std::string& format, const std::vector<std::string>& teile, const int* grenzModus,
                        unsigned jahr, bool schlusspunkt, std::vector<unsigned>& jahre) {
    jahre = {jahr, jahr};
    if (!isEndeVorAnfang(teile.at(0), teile.at(1), format, schlusspunkt, grenzModus)) return;
    if (*grenzModus == grenzmodus::ANFANG_IM_VORJAHR) --jahre.front();
    if (*grenzModus == grenzmodus::ENDE_IM_FOLGEJAHR) ++jahre.back();
}

void parseDatumBereich(const std::string& text, const std::string& trenner, const std::string& format,
                       bool schlusspunkt, unsigned jahr, const int* grenzModus,
                       std::vector<TeilbekanntesDatum>& grenzen) {
    std::vector<std::string> teile;
    teileDatumBereich(text, trenner, teile);
    std::vector<unsigned> jahre;
    ermittleGrenzJahre(format, teile, grenzModus, jahr, schlusspunkt, jahre);

    grenzen.clear();
    for (std::size_t i = 0; i < teile.size(); ++i) {
        bereiteGrenzeVor(grenzen.emplace_back(std::move(teile[i]), format), format, schlusspunkt, jahre[i]);
    }
}

}  // namespace olvernrules_48_0
