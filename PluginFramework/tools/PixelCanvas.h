#pragma once

// A small canvas for the plug-ins' picture tools: a few pixel primitives, a
// 3 x 5 letter font, and PNG output (RGB with magenta as the clear colour for
// bitmaps, RGBA for icons). Header only; the tools are built on demand and
// their pictures are kept in the sources.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace pixels {

struct Colour {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

constexpr Colour kClear{255, 0, 255, 0}; // magenta: the image lists' clear colour
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};

inline Colour Darker(Colour c) {
    return {uint8_t(c.r * 3 / 5), uint8_t(c.g * 3 / 5), uint8_t(c.b * 3 / 5), c.a};
}

class Canvas {
public:
    Canvas(int width, int height)
        : m_width(width), m_height(height), m_pixels(size_t(width * height), kClear) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    void Set(int x, int y, Colour c) {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_pixels[size_t(y * m_width + x)] = c;
    }
    Colour Get(int x, int y) const { return m_pixels[size_t(y * m_width + x)]; }

    void Fill(int x, int y, int w, int h, Colour c) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                Set(i, j, c);
    }
    void Frame(int x, int y, int w, int h, Colour c) {
        Line(x, y, x + w - 1, y, c);
        Line(x, y + h - 1, x + w - 1, y + h - 1, c);
        Line(x, y, x, y + h - 1, c);
        Line(x + w - 1, y, x + w - 1, y + h - 1, c);
    }
    void Line(int x0, int y0, int x1, int y1, Colour c) {
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        for (int err = dx + dy;;) {
            Set(x0, y0, c);
            if (x0 == x1 && y0 == y1)
                return;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    // A disc, or a ring of one pixel when ring is set; centre between pixels
    // when the doubled centre is odd.
    void Circle(int cx2, int cy2, int r2, Colour c, bool ring = false) {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                const int dx = 2 * x + 1 - cx2, dy = 2 * y + 1 - cy2;
                const int d = dx * dx + dy * dy;
                if (d <= r2 * r2 && (!ring || d > (r2 - 2) * (r2 - 2)))
                    Set(x, y, c);
            }
    }
    // A tile with cut corners, a darker border.
    void Tile(int x, int y, int w, int h, Colour c) {
        Fill(x + 1, y, w - 2, h, c);
        Fill(x, y + 1, w, h - 2, c);
        const Colour border = Darker(c);
        Line(x + 1, y, x + w - 2, y, border);
        Line(x + 1, y + h - 1, x + w - 2, y + h - 1, border);
        Line(x, y + 1, x, y + h - 2, border);
        Line(x + w - 1, y + 1, x + w - 1, y + h - 2, border);
    }
    // Capital letters and digits, 3 x 5 pixels each, one pixel apart.
    void Text(int x, int y, const std::string& text, Colour c) {
        for (char ch : text) {
            const uint16_t glyph = Glyph(ch);
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (glyph & (1u << (14 - row * 3 - col)))
                        Set(x + col, y + row, c);
            x += 4;
        }
    }
    // Copies another canvas in at x, y.
    void Put(int x, int y, const Canvas& other) {
        for (int j = 0; j < other.m_height; ++j)
            for (int i = 0; i < other.m_width; ++i)
                Set(x + i, y + j, other.Get(i, j));
    }

    // alpha: RGBA with the clear colour transparent; otherwise RGB, the
    // clear colour as magenta.
    bool SavePng(const std::string& path, bool alpha) const {
        std::vector<uint8_t> raw;
        for (int y = 0; y < m_height; ++y) {
            raw.push_back(0); // no filter
            for (int x = 0; x < m_width; ++x) {
                const Colour c = Get(x, y);
                raw.insert(raw.end(), {c.r, c.g, c.b});
                if (alpha)
                    raw.push_back(c.a);
            }
        }
        std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        std::vector<uint8_t> header;
        Put32(header, uint32_t(m_width));
        Put32(header, uint32_t(m_height));
        header.insert(header.end(), {8, uint8_t(alpha ? 6 : 2), 0, 0, 0});
        Chunk(png, "IHDR", header);
        Chunk(png, "IDAT", Zlib(raw));
        Chunk(png, "IEND", {});
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file)
            return false;
        const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
        return std::fclose(file) == 0 && written;
    }

private:
    static uint16_t Glyph(char ch) {
        static const struct {
            char ch;
            const char* rows;
        } kFont[] = {
            {'A', "010101111101101"}, {'B', "110101110101110"}, {'C', "011100100100011"},
            {'D', "110101101101110"}, {'E', "111100110100111"}, {'F', "111100110100100"},
            {'G', "011100101101011"}, {'H', "101101111101101"}, {'I', "111010010010111"},
            {'K', "101101110101101"}, {'L', "100100100100111"}, {'M', "101111111101101"},
            {'N', "110101101101101"}, {'O', "010101101101010"}, {'P', "110101110100100"},
            {'Q', "010101101110011"}, {'R', "110101110101101"}, {'S', "011100010001110"},
            {'T', "111010010010010"}, {'U', "101101101101111"}, {'V', "101101101101010"},
            {'X', "101101010101101"}, {'Y', "101101010010010"}, {'2', "110001010100111"},
            {'9', "111101111001111"},
        };
        for (const auto& g : kFont)
            if (g.ch == ch) {
                uint16_t bits = 0;
                for (int i = 0; i < 15; ++i)
                    bits = uint16_t(bits << 1 | (g.rows[i] == '1'));
                return bits;
            }
        return 0;
    }

    static void Put32(std::vector<uint8_t>& out, uint32_t v) {
        out.insert(out.end(), {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
    }

    static uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0) {
        crc = ~crc;
        for (size_t i = 0; i < size; ++i) {
            crc ^= data[i];
            for (int k = 0; k < 8; ++k)
                crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
        }
        return ~crc;
    }

    static void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
        Put32(png, uint32_t(data.size()));
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        png.insert(png.end(), body.begin(), body.end());
        Put32(png, Crc(body.data(), body.size()));
    }

    // A zlib stream of stored (uncompressed) blocks: the pictures are tiny.
    static std::vector<uint8_t> Zlib(const std::vector<uint8_t>& raw) {
        std::vector<uint8_t> out = {0x78, 0x01};
        size_t at = 0;
        do {
            const size_t n = std::min<size_t>(raw.size() - at, 65535);
            const bool last = at + n == raw.size();
            out.insert(out.end(),
                       {uint8_t(last ? 1 : 0), uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
            out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + n));
            at += n;
        } while (at < raw.size());
        uint32_t a = 1, b = 0;
        for (uint8_t byte : raw) {
            a = (a + byte) % 65521;
            b = (b + a) % 65521;
        }
        Put32(out, b << 16 | a);
        return out;
    }

    int m_width;
    int m_height;
    std::vector<Colour> m_pixels;
};

// A 16 x 16 page image: a coloured tile with letters from x on.
inline Canvas LabelledTile(const char* letters, Colour colour, int x = 4) {
    Canvas c(16, 16);
    c.Tile(1, 1, 14, 14, colour);
    c.Text(x, 6, letters, kWhite);
    return c;
}

// The images side by side, as a page tree's image strip.
inline Canvas Strip(const std::vector<Canvas>& images) {
    int width = 0;
    for (const Canvas& image : images)
        width += image.Width();
    Canvas strip(width, images.empty() ? 0 : images.front().Height());
    int x = 0;
    for (const Canvas& image : images) {
        strip.Put(x, 0, image);
        x += image.Width();
    }
    return strip;
}

// A chip seen from above: pins on every side, a body with a darker border, a
// mark in the middle; 16 pixels times scale.
inline Canvas Chip(Colour body, Colour mark, int scale = 1) {
    const int s = scale;
    Canvas c(16 * s, 16 * s);
    for (int p = 4; p < 12; p += 3) {
        c.Fill(p * s, 0, 2 * s, 2 * s, kBlack);
        c.Fill(p * s, 14 * s, 2 * s, 2 * s, kBlack);
        c.Fill(0, p * s, 2 * s, 2 * s, kBlack);
        c.Fill(14 * s, p * s, 2 * s, 2 * s, kBlack);
    }
    c.Fill(2 * s, 2 * s, 12 * s, 12 * s, body);
    c.Frame(2 * s, 2 * s, 12 * s, 12 * s, Darker(body));
    c.Fill(6 * s, 6 * s, 4 * s, 4 * s, mark);
    return c;
}

// A picture a tool writes: its file name in the folder, and whether it is an
// icon (RGBA) or a bitmap (RGB, magenta clear).
struct Picture {
    const char* file;
    Canvas canvas;
    bool icon;
};

// A picture tool's main: "<tool> <folder>" writes the pictures draw makes into
// the folder; 2 on a wrong command line, 1 when a file cannot be written.
template <class Draw> int PicturesMain(int argc, char** argv, Draw draw) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (const Picture& picture : draw())
        if (!picture.canvas.SavePng(folder + "/" + picture.file, picture.icon)) {
            std::fprintf(stderr, "cannot write the pictures into %s\n", folder.c_str());
            return 1;
        }
    return 0;
}

} // namespace pixels
