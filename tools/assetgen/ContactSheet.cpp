/*
 * Lays finished card and backdrop pictures out on one tall sheet and saves it at full and at half
 * size. WriteContactSheet first adds up the height of its sections, then moves a single y cursor
 * down through them in the same order, so a section added to one must be added to the other.
 * TablePreview mocks up a game on each backdrop, once upright and once wide. The cards are only
 * read here, so the CardSet has to be drawn beforehand.
 */
#include "tools/assetgen/ContactSheet.h"

#include <string>

#include "tools/assetgen/Scenery.h"

namespace assetgen {
namespace {

// Pixels on the full-size sheet. TablePreview also derives its scale from kCardW.
constexpr double kCardW = 100, kCardH = 128, kGap = 10, kMargin = 24, kLabel = 34;

void Label(cairo_t* cr, const std::string& text, double x, double y) {
    SetColor(cr, Hex(0xF1F1EC));
    LeftText(cr, text, Font::SansBold, 20, x, y);
}

// x and y are the top left corner; a scale of 1 gives 100 x 128 px.
void Card(cairo_t* cr, const Surface& s, double x, double y, double scale = 1.0) {
    Blit(cr, s, x, y, kCardW * scale, kCardH * scale);
}

// A backdrop cropped to a screen's aspect, with a row of cards and a small fan laid on it.
void TablePreview(cairo_t* cr, const CardSet& cards, const Surface& bg, double x, double y, double w,
                  double h, int styleSeed) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // The backdrop is drawn as a square on the longer side and the clip cuts off the rest. A 216 x
    // 384 preview gets a 384 px square that loses 84 px at the left and at the right.
    double side = std::max(w, h);
    Blit(cr, bg, x + (w - side) / 2, y + (h - side) / 2, side, side);
    bool portrait = h > w;
    // Cards are about 28 px wide in a 216 px portrait preview and 32 px in a 384 px landscape one.
    // Seven steps then take about 215 and 242 px, so the row fits both.
    double cw = w / (portrait ? 7.6 : 12.0), scale = cw / kCardW, step = cw * 1.08;
    double x0 = x + (w - 7 * step) / 2 + (step - cw) / 2, y0 = y + h * 0.06;
    for (int i = 0; i < 7; ++i) {
        double cx = x0 + i * step;
        // Columns 0 to 3 show rank 1 of each suit, 4 and 5 stay empty, and 6 shows a back.
        if (i < 4)
            Card(cr, cards.Face(0, i + 1, 1), cx, y0, scale);
        else if (i == 6)
            Card(cr, cards.backs[styleSeed % kBackCount], cx, y0, scale);
        // The seven columns hold 1, 2, 3, 4, 1, 2 and 3 cards, with the last of each face up.
        int depth = 1 + i % 4;
        double fy = y0 + kCardH * scale * 1.25;
        for (int k = 0; k < depth; ++k) {
            int suit = 1 + (i + k) % 4, rank = 13 - k - (i % 3);
            Card(cr,
                 k + 1 < depth ? cards.backs[styleSeed % kBackCount]
                               : cards.Face(styleSeed % kStyleCount, suit, rank),
                 cx, fy, scale);
            fy += kCardH * scale * (k + 1 < depth ? 0.16 : 0.36);
        }
    }
    // Lifts the clip, which would otherwise trim the frame and whatever is drawn later.
    cairo_restore(cr);
    // The half pixel puts the 1 px line on pixel centres, which keeps it sharp.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    SetColor(cr, Hex(0x000000), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

void WriteContactSheet(const CardSet& cards, const std::vector<Surface>& backdrops,
                       const std::filesystem::path& path) {
    const double rowH = kCardH + kGap;
    // Room for 13 columns: a full suit, or twelve court cards and a back. That makes 1468 px.
    const double width = 2 * kMargin + 13 * (kCardW + kGap) - kGap;
    const double pw = 216, ph = 384, lw = 384 + 96, lh = 270;  // portrait 9:16, landscape 16:9
    // Two backdrops share a row, rounded up: nine take five rows, none takes no row.
    const int previewRows = (static_cast<int>(backdrops.size()) + 1) / 2;
    const double height = kMargin + kLabel + 4 * rowH + kLabel + kStyleCount * rowH + kLabel + rowH + kLabel +
                          previewRows * (ph + kGap) + kMargin;
    Surface sheet = MakeSurface(static_cast<int>(width), static_cast<int>(height), false);
    Context c = MakeContext(sheet);
    cairo_t* cr = c.get();
    SetColor(cr, Hex(0x3A3F44));
    cairo_paint(cr);

    double y = kMargin;
    Label(cr, "Default style: every card", kMargin, y + kLabel / 2 - 4);
    y += kLabel;
    for (int suit = 1; suit <= kSuitCount; ++suit, y += rowH)
        for (int rank = 1; rank <= kRankCount; ++rank)
            Card(cr, cards.Face(0, suit, rank), kMargin + (rank - 1) * (kCardW + kGap), y);

    Label(cr, "Court cards of styles s1 to s9, with the back each style shows", kMargin, y + kLabel / 2 - 4);
    y += kLabel;
    for (int style = 0; style < kStyleCount; ++style, y += rowH) {
        int col = 0;
        for (int suit = 1; suit <= kSuitCount; ++suit)
            for (int rank = 11; rank <= 13; ++rank, ++col)
                Card(cr, cards.Face(style, suit, rank), kMargin + col * (kCardW + kGap), y);
        // The style indexes the backs without wrapping round, so there must be at least as many
        // backs as styles.
        Card(cr, cards.backs[style], kMargin + 12 * (kCardW + kGap), y);
    }

    Label(cr, "Backs Card-Back-BG-01 to 09", kMargin, y + kLabel / 2 - 4);
    y += kLabel;
    for (int back = 0; back < kBackCount; ++back)
        Card(cr, cards.backs[back], kMargin + back * (kCardW + kGap), y);
    y += rowH;

    Label(cr, "Backdrops GameBg_0 onward, portrait and landscape", kMargin, y + kLabel / 2 - 4);
    y += kLabel;
    for (size_t i = 0; i < backdrops.size(); ++i) {
        // Backdrops fill the rows from left to right: number 3 goes to the second column of the
        // second row.
        double x = kMargin + (i % 2) * (pw + lw + 2 * kGap + 8);
        double yy = y + (i / 2) * (ph + kGap);
        TablePreview(cr, cards, backdrops[i], x, yy, pw, ph, static_cast<int>(i));
        // The shifted seed makes the second preview pick its back and style from three places
        // further on.
        TablePreview(cr, cards, backdrops[i], x + pw + kGap, yy, lw - 96, lh, static_cast<int>(i) + 3);
    }
    WritePng(sheet, path);

    Surface small = MakeSurface(static_cast<int>(width / 2), static_cast<int>(height / 2), false);
    Context sc = MakeContext(small);
    Blit(sc.get(), sheet, 0, 0, width / 2, height / 2);
    std::filesystem::path smallPath = path;
    // Keeps the folder and changes the name alone: sheet.png gives sheet-small.png.
    smallPath.replace_filename(path.stem().string() + "-small.png");
    WritePng(small, smallPath);
}

}  // namespace assetgen
