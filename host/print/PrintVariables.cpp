/*
 * Cuts a template text at its references into pieces, which are either finished text or the name
 * of a variable to be read later, and joins them into a string. Values live in the store shared
 * with fixations and conditions. A definition with waiting pieces is also kept as pieces, so that
 * a text using it reads those names afresh at each expansion.
 */
#include "host/print/PrintVariables.h"

#include <algorithm>
#include <utility>

namespace ulvo::host {

void PrintVariables::set(std::string_view name, std::string_view value) {
    store_.setStringVariable(name, value);
    // A plain value replaces the whole definition. If the old pieces stayed, `resolve` would
    // prefer them to the new value.
    if (const auto entry = unfinished_.find(name); entry != unfinished_.end()) unfinished_.erase(entry);
}

void PrintVariables::define(std::string_view name, std::string_view source) {
    // Resolved before `set`, which drops the old pieces of this name: a definition may refer to
    // its own earlier one. `set` also clears the way for the `emplace` below, which would not
    // overwrite an entry.
    Pieces pieces = resolve(source);
    set(name, join(pieces));
    if (std::ranges::any_of(pieces, &Piece::waiting)) unfinished_.emplace(name, std::move(pieces));
}

PrintVariables::Pieces PrintVariables::resolve(std::string_view source) const {
    constexpr std::string_view opening = "${";
    Pieces pieces;
    for (;;) {
        const std::size_t begin = source.find(opening);
        // With no opening found, this search starts at `npos` and fails too, so one test covers a
        // missing start and a missing end. The rest then stays literal.
        const std::size_t end = source.find('}', begin);
        if (end == std::string_view::npos) break;

        std::string_view before = source.substr(0, begin);
        const std::string_view name = source.substr(begin + opening.size(), end - begin - opening.size());
        const bool waiting = before.ends_with('\\');
        if (waiting) before.remove_suffix(1);
        pieces.push_back({.text = std::string(before)});

        if (waiting) {
            pieces.push_back({.text = std::string(name), .waiting = true});
        } else if (const auto entry = unfinished_.find(name); entry != unfinished_.end()) {
            // Copies the pieces instead of the joined text, so a waiting name inside them goes on
            // waiting.
            pieces.insert(pieces.end(), entry->second.begin(), entry->second.end());
        } else {
            pieces.push_back({.text = store_.getText(name)});
        }
        source.remove_prefix(end + 1);
    }
    pieces.push_back({.text = std::string(source)});
    return pieces;
}

std::string PrintVariables::join(const Pieces& pieces) const {
    std::string text;
    for (const Piece& piece : pieces) text += piece.waiting ? store_.getText(piece.text) : piece.text;
    return text;
}

}  // namespace ulvo::host
