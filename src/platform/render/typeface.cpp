/*
 * Measures and draws letters with SDL_ttf, and remembers faces, advances and glyphs. The free
 * functions share one `Typefaces`, whose public methods take its mutex before they touch a font or
 * a map; the private ones rely on that and must not lock again. Advances and capital heights are
 * measured at one large em and divided by it, whereas glyphs are drawn at one of a few sizes and
 * carry their area in ems.
 */
#include "platform/render/typeface.h"

#include <array>
#include <bit>
#include <map>
#include <mutex>

#include <SDL_ttf.h>

#include "platform/render/surface.h"

namespace sarvento {
namespace {

/// In the order of `Font`.
constexpr std::array fontAssets{"fonts/BebasNeue-Bold", "fonts/LeagueSpartan-SemiBold", "fonts/RobotoSlab-Bold",
                                "fonts/LobsterTwo-Bold", "fonts/LinLibertine_RB"};

/// SDL_ttf measures in whole pixels, so measuring takes a very large em.
constexpr int measuringEm = 2048;
constexpr int smallestDrawingEm = 96;
constexpr int largestDrawingEm = 384;

// An entry is stored only once `make` has returned, so a throw leaves nothing behind. Later
// insertions do not move entries, so a reference stays valid after the mutex is released.
template <typename Key, typename Value, typename Make>
const Value& remembered(std::map<Key, Value>& known, const Key& key, Make make) {
    const auto found = known.find(key);
    return (found != known.end() ? found : known.emplace(key, make()).first)->second;
}

class Typefaces {
public:
    Typefaces() {
        if (TTF_Init() != 0) failInSdl("start the font engine");
    }
    ~Typefaces() {
        // The faces must be closed while the engine still runs; the member's own destructor would
        // come only after `TTF_Quit`.
        faces_.clear();
        TTF_Quit();
    }

    double capHeight(Font font) {
        const std::lock_guard lock(mutex_);
        return -1.0 * inkOf(face(font, measuringEm), U'H').y / measuringEm;
    }

    double advance(Font font, char32_t letter, char32_t next) {
        const std::lock_guard lock(mutex_);
        return remembered(advances_, {font, letter, next}, [&] { return measure(font, letter, next); });
    }

    const Glyph& glyph(Font font, char32_t letter, int em) {
        const std::lock_guard lock(mutex_);
        return remembered(glyphs_, {font, letter, em}, [&] { return draw(face(font, em), letter, em); });
    }

private:
    using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    TTF_Font* face(Font font, int em) {
        const auto open = [&] {
            const char* name = fontAssets.at(static_cast<std::size_t>(font));
            Face opened(TTF_OpenFontRW(streamOver(embeddedAsset(name).bytes), SDL_TRUE, em), TTF_CloseFont);
            if (!opened) failInSdl(std::string("open ") + name);
            // Unhinted letters keep their proportions at every size, so advances measured at one
            // em suit glyphs drawn at another.
            TTF_SetFontHinting(opened.get(), TTF_HINTING_NONE);
            return opened;
        };
        return remembered(faces_, {font, em}, open).get();
    }

    /// SDL_ttf applies these fonts' kerning only to whole strings, so a pair is measured with and without its first
    /// letter. The bars keep overhangs out of the result, and the non-joiner keeps ligatures out.
    double measure(Font font, char32_t letter, char32_t next) {
        const auto width = [&](std::initializer_list<char32_t> letters) {
            std::vector<Uint16> text{'|'};
            // Drops the 0 that marks the end of a line, which would cut the string short.
            std::ranges::remove_copy(letters, std::back_inserter(text), U'\0');
            text.insert(text.end(), {'|', 0});
            int pixels = 0;
            TTF_SizeUNICODE(face(font, measuringEm), text.data(), &pixels, nullptr);
            return 1.0 * pixels / measuringEm;
        };
        constexpr char32_t nonJoiner = 0x200c;
        // For A before V this is the width of |AV| less that of |V|, so the bars and the V cancel
        // out.
        return width({letter, nonJoiner, next}) - width({next});
    }

    static PixelRect inkOf(TTF_Font* face, char32_t letter) {
        int left = 0, right = 0, lowest = 0, highest = 0;
        TTF_GlyphMetrics32(face, letter, &left, &right, &lowest, &highest, nullptr);
        // SDL_ttf counts heights upwards from the baseline, these rectangles downwards: a letter
        // from -20 to 70 spans -70 to 20.
        return PixelRect::between(left, -highest, right, -lowest);
    }

    static Glyph draw(TTF_Font* face, char32_t letter, int em) {
        PixelRect ink = inkOf(face, letter);
        if (ink.isEmpty()) return {};
        // The palette index of a shaded surface is the coverage. The surface is a line of text, grown to hold the ink.
        const Surface line = ownSurface(TTF_RenderGlyph32_Shaded(face, letter, {}, {}), "draw a letter");
        // Where the surface lies as seen from the pen. With an ascent of 90 and ink starting 70
        // above the baseline, the ink begins in row 20.
        const PixelRect lineArea{std::min(ink.x, 0), std::min(ink.y, -TTF_FontAscent(face)), line->w, line->h};
        ink = ink.intersected(lineArea);
        Glyph glyph{Mask(ink.width, ink.height), Matrix::scaling(1.0 / em, 1.0 / em) * ink.toRect()};
        for (int y = 0; y < ink.height; ++y) {
            std::copy_n(rowOf(*line, ink.y - lineArea.y + y) + (ink.x - lineArea.x), ink.width, glyph.mask.row(y));
        }
        return glyph;
    }

    std::mutex mutex_;
    std::map<std::pair<Font, int>, Face> faces_;
    std::map<std::tuple<Font, char32_t, char32_t>, double> advances_;
    std::map<std::tuple<Font, char32_t, int>, Glyph> glyphs_;
};

Typefaces& typefaces() {
    static Typefaces all;
    return all;
}

}  // namespace

double capHeightOf(Font font) {
    return typefaces().capHeight(font);
}

double advanceOf(Font font, char32_t letter, char32_t next) {
    return typefaces().advance(font, letter, next);
}

const Glyph& glyphOf(Font font, char32_t letter, double emPixels) {
    // Doubles until the drawing is at least twice the wanted em, or at the limit: 40 pixels take
    // 96, 60 take 192, and 300 take 384.
    int em = smallestDrawingEm;
    while (em < 2 * emPixels && em < largestDrawingEm) em *= 2;
    return typefaces().glyph(font, letter, em);
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string letters;
    for (const unsigned char byte : text) {
        // The leading ones tell a byte's role: none for ASCII, one for a continuation, more for a
        // first byte. So C3 A9 gives 3, then 3 * 64 + 41 = 233, which is é.
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0x7fU >> leadingOnes);
        if (leadingOnes == 1 && !letters.empty()) {
            letters.back() = letters.back() << 6U | bits;
        } else {
            letters.push_back(bits);
        }
    }
    return letters;
}

}  // namespace sarvento
