// Draws the two connection diagram pictures that the program loads from its working
// folder: Condiag1.bmp (the key matrix with a push button) and Condiag2.bmp (the LED
// matrix with an LED). The program draws its connection lines onto these pictures at
// fixed pixel positions, so the terminals here must sit exactly there:
//   column c terminal (76 + 56c, 53), row r terminal (91, 67 + 30r),
//   device terminals (185, 380) and (348, 380).
// Usage: make_condiag OUTPUT_FOLDER
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kBoard{0, 92, 40}, kFrame{130, 220, 130},
    kCyan{0, 230, 230}, kYellow{250, 230, 0}, kRed{220, 30, 30}, kGrey{150, 150, 150}, kPad{235, 235, 235},
    kCrossing{70, 150, 90};

constexpr int kWidth = 512, kHeight = 400;
constexpr int kBoardLeft = 52, kBoardRight = 511, kBoardTop = 40, kBoardBottom = 305;
constexpr int kColumnTerminalY = 53, kRowTerminalX = 91;
constexpr int kDevice1X = 185, kDevice2X = 348, kDeviceY = 380;

int ColumnX(int c) { return 76 + 56 * c; }
int RowY(int r) { return 67 + 30 * r; }

class Picture {
  public:
    Picture() : pixels_(kWidth * kHeight, kWhite) {}

    void Set(int x, int y, Rgb c) {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels_[y * kWidth + x] = c;
    }
    void Fill(int x1, int y1, int x2, int y2, Rgb c) { // inclusive corners
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                Set(x, y, c);
    }
    void Disc(int cx, int cy, int radius, Rgb c) {
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x)
                if (x * x + y * y <= radius * radius) Set(cx + x, cy + y, c);
    }
    // A terminal: a light pad with a dark rim, centred on its coordinate.
    void Terminal(int x, int y) {
        Disc(x, y, 5, kBlack);
        Disc(x, y, 3, kPad);
    }
    void Line(int x1, int y1, int x2, int y2, int width, Rgb c) {
        const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        for (int i = 0; i <= steps; ++i) {
            const int x = steps ? x1 + (x2 - x1) * i / steps : x1;
            const int y = steps ? y1 + (y2 - y1) * i / steps : y1;
            Fill(x - width / 2, y - width / 2, x - width / 2 + width - 1, y - width / 2 + width - 1, c);
        }
    }
    void Triangle(int ax, int ay, int bx, int by, int cx, int cy, Rgb c) {
        const auto side = [](int px, int py, int qx, int qy, int x, int y) {
            return (qx - px) * (y - py) - (qy - py) * (x - px);
        };
        for (int y = std::min({ay, by, cy}); y <= std::max({ay, by, cy}); ++y)
            for (int x = std::min({ax, bx, cx}); x <= std::max({ax, bx, cx}); ++x) {
                const int d1 = side(ax, ay, bx, by, x, y), d2 = side(bx, by, cx, cy, x, y),
                          d3 = side(cx, cy, ax, ay, x, y);
                const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
                if (!(neg && pos)) Set(x, y, c);
            }
    }
    void Text(int x, int y, const std::string& text, int scale, Rgb c);

    bool WriteBmp(const std::string& path) const;

  private:
    std::vector<Rgb> pixels_;
};

// A 5 x 7 font of the few characters the pictures need; each row is 5 bits, MSB left.
struct Glyph {
    char ch;
    std::array<std::uint8_t, 7> rows;
};
constexpr Glyph kFont[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}}, {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}}, {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}}, {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}}, {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}}, {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}}, {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}}, {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
};

void Picture::Text(int x, int y, const std::string& text, int scale, Rgb c) {
    for (char ch : text) {
        for (const Glyph& g : kFont) {
            if (g.ch != ch) continue;
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g.rows[row] & (0x10 >> col))
                        Fill(x + col * scale, y + row * scale, x + col * scale + scale - 1,
                             y + row * scale + scale - 1, c);
        }
        x += 6 * scale;
    }
}

int TextWidth(const std::string& text, int scale) {
    return static_cast<int>(text.size()) * 6 * scale - scale;
}

void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

bool Picture::WriteBmp(const std::string& path) const {
    const std::uint32_t rowBytes = (kWidth * 3 + 3) / 4 * 4;
    const std::uint32_t dataBytes = rowBytes * kHeight;
    std::string out;
    out += "BM";
    PutLe(out, 54 + dataBytes, 4);
    PutLe(out, 0, 4);
    PutLe(out, 54, 4); // offset of the pixels
    PutLe(out, 40, 4); // BITMAPINFOHEADER
    PutLe(out, kWidth, 4);
    PutLe(out, kHeight, 4); // positive: rows stored bottom-up
    PutLe(out, 1, 2);
    PutLe(out, 24, 2);
    PutLe(out, 0, 4); // no compression
    PutLe(out, dataBytes, 4);
    PutLe(out, 2835, 4); // 72 dpi
    PutLe(out, 2835, 4);
    PutLe(out, 0, 4);
    PutLe(out, 0, 4);
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb& p = pixels_[y * kWidth + x];
            out += static_cast<char>(p.b);
            out += static_cast<char>(p.g);
            out += static_cast<char>(p.r);
        }
        out.append(rowBytes - kWidth * 3, '\0');
    }
    std::ofstream file(path, std::ios::binary);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

// The board with its eight column lines (cyan) and eight row lines (yellow), labelled
// with the given prefixes ("K" gives KX1..KX8 and KY1..KY8).
void DrawMatrix(Picture& p, const std::string& prefix) {
    p.Fill(kBoardLeft, kBoardTop, kBoardRight, kBoardBottom, kFrame);
    p.Fill(kBoardLeft + 4, kBoardTop + 4, kBoardRight - 4, kBoardBottom - 4, kBoard);
    for (int c = 0; c < 8; ++c)
        p.Line(ColumnX(c), kBoardTop + 4, ColumnX(c), kBoardBottom - 8, 2, kCyan);
    for (int r = 0; r < 8; ++r)
        p.Line(kBoardLeft + 4, RowY(r), kBoardRight - 8, RowY(r), 2, kYellow);
    // Every crossing is one place of the matrix: one key or one LED.
    for (int c = 1; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            p.Disc(ColumnX(c), RowY(r), 2, kCrossing);
    for (int c = 0; c < 8; ++c) {
        const std::string label = prefix + "X" + std::to_string(c + 1);
        p.Text(ColumnX(c) - TextWidth(label, 2) / 2, 20, label, 2, kBlack);
        p.Terminal(ColumnX(c), kColumnTerminalY);
    }
    for (int r = 0; r < 8; ++r) {
        const std::string label = prefix + "Y" + std::to_string(r + 1);
        p.Text(kBoardLeft - 4 - TextWidth(label, 2), RowY(r) - 7, label, 2, kBlack);
        p.Terminal(kRowTerminalX, RowY(r));
    }
}

// The wires from the two device terminals to a symbol between x1 and x2.
void DrawDeviceWires(Picture& p, int x1, int x2) {
    p.Line(kDevice1X, kDeviceY, x1, kDeviceY, 3, kBlack);
    p.Line(x2, kDeviceY, kDevice2X, kDeviceY, 3, kBlack);
    p.Terminal(kDevice1X, kDeviceY);
    p.Terminal(kDevice2X, kDeviceY);
}

Picture KeyPicture() {
    Picture p;
    DrawMatrix(p, "K");
    DrawDeviceWires(p, 238, 295);
    // Push button: two contacts, the bridging bar above them and the red cap.
    p.Disc(240, kDeviceY, 4, kBlack);
    p.Disc(293, kDeviceY, 4, kBlack);
    p.Line(232, 364, 301, 364, 3, kBlack);
    p.Line(266, 364, 266, 348, 3, kBlack);
    p.Fill(248, 334, 284, 347, kRed);
    p.Fill(248, 334, 284, 335, kBlack);
    p.Text(376, 366, "PUSH BUTTON", 2, kBlack);
    p.Text(8, 330, "KEY MATRIX", 2, kGrey);
    return p;
}

Picture LedPicture() {
    Picture p;
    DrawMatrix(p, "L");
    DrawDeviceWires(p, 244, 284);
    // LED: a red diode triangle pointing from the first terminal to the second, its
    // bar, and two small arrows for the light.
    p.Triangle(246, 364, 246, 396, 278, kDeviceY, kRed);
    p.Line(281, 364, 281, 396, 3, kBlack);
    p.Line(262, 360, 274, 344, 2, kRed);
    p.Line(274, 344, 268, 346, 2, kRed);
    p.Line(274, 344, 273, 351, 2, kRed);
    p.Line(274, 364, 286, 348, 2, kRed);
    p.Line(286, 348, 280, 350, 2, kRed);
    p.Line(286, 348, 285, 355, 2, kRed);
    p.Text(376, 366, "LED", 2, kBlack);
    p.Text(8, 330, "LED MATRIX", 2, kGrey);
    return p;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_condiag OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (!KeyPicture().WriteBmp(folder + "/Condiag1.bmp") ||
        !LedPicture().WriteBmp(folder + "/Condiag2.bmp")) {
        std::fprintf(stderr, "make_condiag: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
