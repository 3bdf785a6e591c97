#include "comp/ulvoozu2/reader/Parsermeldung.h"

#include "util/StringUtils.h"

namespace ulvo::ozu2 {
namespace {

bool erwaehntFreischaltcode(std::string_view xml) {
    // Without their zero bytes, UTF-16 and UTF-32 spell the name as ASCII does.
    std::string schmal(xml);
    std::erase(schmal, '\0');
    return util::contains(schmal, "Freischaltcode");
}

}  // namespace

std::string ohneFreischaltcode(std::string meldung, std::string_view xml) {
    const std::size_t auf = meldung.find('\'');
    const std::size_t zu = meldung.rfind('\'');
    if (auf != zu && erwaehntFreischaltcode(xml)) meldung.replace(auf + 1, zu - auf - 1, "<###>");
    return meldung;
}

}  // namespace ulvo::ozu2
