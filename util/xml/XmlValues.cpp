#include "util/xml/XmlValues.h"

#include <stdexcept>

#include "util/xml/Entities.h"
#include "util/xml/ParseXml.h"
#include "util/xml/Transformations.h"

namespace ulvo::util::xml {
namespace {

std::runtime_error failure(const std::string& activity, const std::string& xpath, const std::string& reason) {
    return std::runtime_error("Fehler beim " + activity + " der XML-Daten (XPath: " + xpath + "): " + reason);
}

}  // namespace

std::string replaceValue(const char* data, std::size_t length, const std::string& xpath, const std::string& text) {
    Transformations transformations;
    transformations.addStaticValue(xpath, text);
    XmlResultSet result;
    std::string output;
    parseXml(result, data, length, XmlQuery(), transformations, &output, "", nullptr, "");
    if (result.hasError()) throw failure("Transformieren", xpath, result.getErrorMessage());
    return output;
}

std::string replaceValue(const std::string& xml, const std::string& xpath, const std::string& text) {
    return replaceValue(xml.data(), xml.size(), xpath, text);
}

std::string readValue(const char* data, std::size_t length, const std::string& xpath) {
    const std::string raw = readRawValue(data, length, xpath);
    try {
        return decodeEntities(raw.data(), raw.size());
    } catch (const XmlResultSet::ParseException& error) {
        throw failure("Lesen", xpath, error.what());
    }
}

std::string readValue(const std::string& xml, const std::string& xpath) {
    return readValue(xml.data(), xml.size(), xpath);
}

std::string readRawValue(const char* data, std::size_t length, const std::string& xpath) {
    XmlQuery query;
    const std::size_t column = query.addChild({xpath, 1});
    XmlResultSet result;
    parseXml(result, data, length, query, "", nullptr, "");

    const char* value = nullptr;
    std::size_t valueLength = 0;
    if (result.getRawValue(column, value, valueLength)) return {value, valueLength};
    if (result.hasError()) throw failure("Lesen", xpath, result.getErrorMessage());
    return {};
}

std::string readRawValue(const std::string& xml, const std::string& xpath) {
    return readRawValue(xml.data(), xml.size(), xpath);
}

}  // namespace ulvo::util::xml
