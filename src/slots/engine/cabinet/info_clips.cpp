/*
 * Draws the info pages of a slot game: the pay table, and a rules page for a given entry of
 * rulePages. Both start from addSheet() and share out the rest of the area with grid(). The pay
 * table goes from card to symbol to rows, each step handing a smaller rectangle to the next, and
 * ends in blank fields named by payFieldName(), because the amounts depend on the present bet. The
 * last rules page also shows the pay lines.
 */
#include "slots/engine/cabinet/info_clips.h"

#include "movie/widgets.h"
#include "slots/engine/cabinet/line_clips.h"
#include "slots/engine/cabinet/scenery.h"
#include "slots/engine/page/info_pages.h"

namespace sarvento {
namespace {

constexpr Rect body{8, 46, 624, 406};
constexpr double gap = 6;
constexpr double notedSymbolHeight = 84;

/// `count` equal cards, row by row, with a short last row in the middle.
std::vector<Rect> grid(Rect area, std::size_t count, std::size_t columns) {
    // Adding one gap before dividing lets the last card end flush with the area: a width of 624 in
    // 3 columns gives a pitch of 210 and cards of 204, the third ending at 420 + 204 = 624.
    const auto share = [](double length, std::size_t parts) { return (length + gap) / static_cast<double>(parts); };
    // Rows are rounded up: 8 cards in 3 columns take (8 + 2) / 3 = 3 rows.
    const Size pitch{share(area.width, columns), share(area.height, (count + columns - 1) / columns)};
    std::vector<Rect> cards;
    for (double y = area.y; cards.size() < count; y += pitch.height) {
        const std::size_t inRow = std::min(columns, count - cards.size());
        // Each missing card moves the row right by half a pitch: 2 cards out of 3 at a pitch of
        // 210 start 105 in.
        const double x = area.x + pitch.width * static_cast<double>(columns - inRow) / 2;
        for (std::size_t i = 0; i < inRow; ++i) {
            cards.push_back({x + pitch.width * static_cast<double>(i), y, pitch.width - gap, pitch.height - gap});
        }
    }
    return cards;
}

void addSheet(Clip& page, const SlotTheme& theme, const char* title, const std::string& footnote, bool isLast) {
    page.extent = pageArea;
    addScenery(page, theme, 0.4);
    page.addText(title, {120, 4, 400, 38}, headingStyle(theme.font, 32, theme.palette.heading));
    page.addBox({0, 457, pageArea.width, 23}, {.fill = theme.palette.well.withAlpha(0.92)});
    page.addText(footnote, {10, 460, 450, 17}, paragraphStyle(13, theme.palette.caption));
    page.addText(isLast ? "PRESS INFO TO CLOSE" : "PRESS INFO FOR MORE", {470, 459, 160, 19}, amountStyle(17));
}

/// A strip that leads the eye from the length of a run to what it pays.
void addPayRow(Clip& page, const SlotTheme& theme, Symbol symbol, int length, Rect row) {
    const bool doubled = theme.config.showsDoubled(symbol);
    const double size = std::min(row.height * 1.05, 19.5);
    page.addBox(row.inset(0, 0.75), {.fill = theme.palette.well.withAlpha(0.6), .radius = 4});
    page.addText(std::to_string(length), {row.x + 4, row.y, 10, row.height},
                 amountStyle(size, theme.palette.caption, Align::Left));
    const std::size_t figures = doubled ? 2 : 1;
    // The length keeps 18 at the left; the rest is one column, or two with the second for the
    // doubled pay.
    const std::vector<Rect> columns = grid({row.x + 18, row.y, row.width - 22, row.height}, figures, figures);
    page.addField(payFieldName(symbol, length), columns.front(), amountStyle(size));
    if (doubled) page.addField(payFieldName(symbol, length, true), columns.back(), amountStyle(size, winGreen));
}

// Rows share the height, but count as at least 3.6 and grow no higher than 21: in a height of 60,
// four rows get 15 each and two get about 16.7, not 30.
void addPays(Clip& page, const SlotTheme& theme, Symbol symbol, Rect area) {
    const auto rows =
        static_cast<double>(std::ranges::count_if(theme.config.payTable[symbol], [](int pay) { return pay > 0; }));
    // A short table is set hardly larger than its neighbours of four rows.
    const double height = std::min(area.height / std::max(rows, 3.6), 21.0);
    double y = area.centre().y - rows * height / 2;
    // Stops at the first length that pays nothing, so the paying lengths must run unbroken down
    // from reelCount; `rows` counts them all, and a gap would leave the table off centre.
    for (int length = reelCount; theme.config.pay(symbol, length) > 0; --length, y += height) {
        addPayRow(page, theme, symbol, length, {area.x, y, area.width, height});
    }
}

/// The symbol with its pays beside it, in the middle of `area`.
void addPaidSymbol(Clip& page, const SlotTheme& theme, Symbol symbol, Rect area) {
    const double picture = std::floor(std::min({area.height, area.width * 0.47, slotWidth}));
    const double widest = theme.config.showsDoubled(symbol) ? 128 : 92;
    // A symbol that pays nothing at full length gets no table, and its picture moves close to the
    // middle.
    const double table = theme.config.pay(symbol, reelCount) > 0 ? std::min(area.width - picture - gap, widest) : 0;
    const double left = area.centre().x - (picture + table + gap) / 2;
    page.addPicture(theme.pictureOf(symbol), {left, area.centre().y - picture / 2, picture, picture});
    addPays(page, theme, symbol, {left + picture + gap - 1, area.y, table, area.height});
}

void addPayCard(Clip& page, const SlotTheme& theme, Symbol symbol, Rect card) {
    addPane(page, card, theme.palette);
    const std::string& note = theme.symbols[symbol].note;
    Rect inner = card.inset(4, 3.5);
    if (!note.empty()) {
        // The note gets what is left below: in a card 112 high that is 19.5, enough for one line
        // at size 13, and in a card 130 high it is 37.5, enough for two.
        inner.height = notedSymbolHeight;
        page.addText(note, Rect::between({card.x + 8, inner.bottom() + 1}, {card.right() - 8, card.bottom() - 4}),
                     paragraphStyle(13, white, Align::Centre));
    }
    addPaidSymbol(page, theme, symbol, inner);
}

void addLineDiagram(Clip& page, const SlotTheme& theme, int line, Point centre) {
    constexpr Size cell{12, 12};
    // Lines are numbered from 1, the list from 0.
    const PayLine& payLine = theme.config.payLines[line - 1];
    page.addText("LINE " + std::to_string(line), Rect::around(centre - Point{0, 21}, 60, 14),
                 amountStyle(14, lineColor(line), Align::Centre));
    for (int i = 0; i < cellCount; ++i) {
        // Reel 2 and row 1, counted from 0, fall in the middle column and row; the 7 moves the
        // cells down to clear the label, so reel 0, row 0 lies at (-24, -5) from the centre.
        const Point at = centre + Point{(reelOf(i) - 2) * cell.width, (rowOf(i) - 1) * cell.height + 7};
        const Color color = payLine[reelOf(i)] == rowOf(i) ? lineColor(line) : white.withAlpha(0.16);
        page.addBox(Rect::around(at, cell.width - 2, cell.height - 2), {.fill = color, .radius = 2});
    }
}

void addNote(Clip& page, const SlotTheme& theme, const RuleNote& note, Rect card) {
    constexpr double picture = 68;
    constexpr double wordsHeight = 92;
    addPane(page, card, theme.palette);
    page.addPicture(theme.picture(note.picture), {card.x + 5, card.centre().y - picture / 2, picture, picture});
    const Rect words{card.x + picture + 11, card.centre().y - wordsHeight / 2, card.width - picture - 18, wordsHeight};
    page.addText(note.heading, {words.x, words.y, words.width, 22}, amountStyle(21, amountGold, Align::Left));
    page.addText(note.text, {words.x, words.y + 22, words.width, words.height - 22}, paragraphStyle(14));
}

}  // namespace

// Symbols with a note share one row at the top, and the others fill three columns below. Both
// groups run from the highest symbol number down.
void buildPayTable(Clip& page, const SlotTheme& theme) {
    addSheet(page, theme, "Pay table",
             theme.config.showsDoubledPays ? "Credits at your present bet. In green: with a wild in the run."
                                           : "Credits at your present bet.",
             false);
    std::vector<Symbol> special;
    std::vector<Symbol> plain;
    for (Symbol symbol = theme.config.symbolCount() - 1; symbol >= 0; --symbol) {
        // A symbol that never pays has its say on the rules pages.
        if (std::ranges::count(theme.config.payTable[symbol], 0) == reelCount) continue;
        (theme.symbols[symbol].note.empty() ? plain : special).push_back(symbol);
    }
    const auto addCards = [&](const std::vector<Symbol>& symbols, Rect area, std::size_t columns) {
        const std::vector<Rect> cards = grid(area, symbols.size(), columns);
        for (std::size_t i = 0; i < symbols.size(); ++i) addPayCard(page, theme, symbols[i], cards[i]);
    };
    // Three notes side by side take two lines each.
    const double headHeight = notedSymbolHeight + (special.size() > 2 ? 46 : 28);
    addCards(special, {body.x, body.y, body.width, headHeight}, special.size());
    addCards(plain, {body.x, body.y + headHeight + gap, body.width, body.height - headHeight - gap}, 3);
}

// `index` must be below rulePages.size(). The last page gives 66 and a gap of 6 to the pay lines,
// which leaves 334 of the 406 for notes.
void buildRulesPage(Clip& page, const SlotTheme& theme, std::size_t index) {
    const bool isLast = index + 1 == theme.rulePages.size();
    addSheet(page, theme, "How to play", "Play money. Every win is drawn within the machine's payout budget.", isLast);
    Rect notesArea = body;
    if (isLast) {
        const Rect strip{body.x, body.bottom() - 66, body.width, 66};
        notesArea.height -= strip.height + gap;
        addPane(page, strip, theme.palette);
        const int lines = theme.config.lineCount();
        // As many columns as lines makes a single row.
        const std::vector<Rect> places = grid(strip.inset(5, 0), lines, lines);
        for (int line = 1; line <= lines; ++line) addLineDiagram(page, theme, line, places[line - 1].centre());
    }
    const std::vector<RuleNote>& notes = theme.rulePages[index];
    const std::vector<Rect> cards = grid(notesArea, notes.size(), 2);
    for (std::size_t i = 0; i < notes.size(); ++i) addNote(page, theme, notes[i], cards[i]);
}

}  // namespace sarvento
