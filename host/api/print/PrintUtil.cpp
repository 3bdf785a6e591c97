#include "host/api/print/PrintUtil.h"

#include <algorithm>

namespace ulvo::print2 {

void PrintUtil_splitStringX(std::string_view text, std::string_view separator, std::list<std::string>& parts) {
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin) parts.emplace_back(text.substr(begin, end - begin));
        begin = end + separator.size();
    }
}

}  // namespace ulvo::print2
