/*
 * Breaks UTF-8 text into lines of positioned runs, measured in ems. setText cleans the characters
 * and splits them into paragraphs; addParagraph splits those at spaces, has takeRun cut each word
 * into runs of one font and direction, and wraps when the next word does not fit. Runs stay in
 * reading order until addLine puts them in visual order and gives them their x. Fonts and widths
 * come from fontFor and advanceOf.
 */
#include "platform/core/utf8.h"
#include "platform/render/font_faces.h"

#include <ranges>
#include <utility>

namespace korvanta::inline render {

namespace {

/// Characters; a longer word is shaped in parts, so that no picture of a run grows without limit.
constexpr std::size_t longestRun = 24;
// In ems, and the same for each font.
constexpr float spaceWidth = 0.26f;

/// A space is a run without text.
using Runs = std::vector<TextRun>;

bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isArabicDigit(char32_t c) { return (c >= 0x660 && c <= 0x669) || (c >= 0x6f0 && c <= 0x6f9); }
bool isArabicLetter(char32_t c) { return isArabic(c) && !isArabicDigit(c); }
bool isClosingMark(char32_t c) { return c == '.' || c == ',' || c == ':' || c == '!' || c == '?'; }
/// Digits stand alone so that a counter needs ten pictures, not one for each number.
bool standsAlone(char32_t c) { return isDigit(c) || isIcon(c); }

// Cuts one run off the front of `word`, which must not be empty. The first character sets font and
// direction: "Lap12" yields "Lap", "1" and "2". At least one character goes each time, so a loop
// over a word ends.
TextRun takeRun(std::u32string_view& word, Font wanted) {
    TextRun run{.font = fontFor(word[0], wanted), .rightToLeft = isArabicLetter(word[0])};
    const auto continues = [&](char32_t c) {
        // A full stop or comma after Arabic letters is shaped with them and so takes their
        // direction.
        if (run.rightToLeft) return isArabicLetter(c) || isClosingMark(c);
        return !standsAlone(word[0]) && !standsAlone(c) && !isArabicLetter(c) && fontFor(c, wanted) == run.font;
    };
    std::size_t length = 1;
    while (length < std::min(word.size(), longestRun) && continues(word[length])) ++length;
    run.text = encodeUtf8(word.substr(0, length));
    run.width = advanceOf(run);
    word.remove_prefix(length);
    return run;
}

float widthOf(const Runs& runs) {
    float width = 0;
    for (const TextRun& run : runs) width += run.width;
    return width;
}

/// Reverses each stretch that runs against the line's direction, and then a right-to-left line as a whole.
void putInVisualOrder(Runs& runs, bool rightToLeft) {
    // Spaces between two such runs turn with them, while those at the end of the stretch stay put.
    // In a right-to-left line, a word followed by "1", "2" first becomes word, "2", "1", and the
    // full reversal then shows "1", "2", word, so the number still reads 12.
    const auto against = [&](const TextRun& run) { return !run.text.empty() && run.rightToLeft != rightToLeft; };
    for (auto first = runs.begin(); (first = std::find_if(first, runs.end(), against)) != runs.end();) {
        auto end = first;
        for (auto next = first; next != runs.end() && (next->text.empty() || against(*next)); ++next)
            if (against(*next)) end = next + 1;
        std::reverse(first, end);
        first = end;
    }
    if (rightToLeft) std::ranges::reverse(runs);
}

void addLine(TextBlock& block, Runs runs, bool rightToLeft) {
    putInVisualOrder(runs, rightToLeft);
    TextLine& line = block.lines.emplace_back();
    for (TextRun& run : runs) {
        // A space only widens the line, which moves the next run along; it is not stored.
        run.x = std::exchange(line.width, line.width + run.width);
        if (!run.text.empty()) line.runs.push_back(std::move(run));
    }
    block.width = std::max(block.width, line.width);
}

bool beginsInArabic(std::u32string_view paragraph) {
    // Digits, spaces and common punctuation lie below 'A' and are passed over, so a line that
    // starts with a number takes its direction from the first letter after it.
    const auto letter = std::ranges::find_if(paragraph, [](char32_t c) { return c >= 'A' && !isIcon(c); });
    return letter != paragraph.end() && isArabic(*letter);
}

/// Calls `each` with every part of `text` between the `mark`s, empty ones too; nothing for an empty text.
template <class Each> void forEachPart(std::u32string_view text, char32_t mark, Each each) {
    if (text.empty()) return;
    // A mark at the very end yields one more empty part, so that a closing line end adds a blank
    // line.
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(mark, from);
        each(text.substr(from, at == std::u32string_view::npos ? std::u32string_view::npos : at - from));
        if (at == std::u32string_view::npos) return;
        from = at + 1;
    }
}

void addParagraph(TextBlock& block, std::u32string_view paragraph, Font font, float widestLine) {
    const bool rightToLeft = beginsInArabic(paragraph);
    Runs line;
    bool first = true;
    forEachPart(paragraph, U' ', [&](std::u32string_view part) {
        Runs word;
        for (std::u32string_view rest = part; !rest.empty();) word.push_back(takeRun(rest, font));
        // With a limit of 5 ems, a line of 2 and a word of 2.8 need 5.06 and break, and the space
        // between them is dropped. A word too long for a line of its own is left to stick out.
        if (!line.empty() && !word.empty() && widthOf(line) + spaceWidth + widthOf(word) > widestLine)
            addLine(block, std::exchange(line, {}), rightToLeft);
        else if (!std::exchange(first, false))
            line.push_back({.width = spaceWidth});
        line.insert(line.end(), word.begin(), word.end());
    });
    addLine(block, std::move(line), rightToLeft);
}

} // namespace

TextBlock setText(std::string_view text, Font font, float widestLine) {
    std::u32string characters = decodeUtf8(text);
    // Tabs have to become spaces before control characters are erased, or the words around them
    // would join. Dropping the carriage return makes "\r\n" a single line end.
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t c) { return c < ' ' && c != '\n'; });
    TextBlock block;
    forEachPart(characters, U'\n',
                [&](std::u32string_view paragraph) { addParagraph(block, paragraph, font, widestLine); });
    // Empty text still has the height of one line.
    if (block.lines.empty()) block.lines.emplace_back();
    return block;
}

} // namespace korvanta::inline render
