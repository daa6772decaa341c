// gifwriter.cpp: an 8-bit GIF encoder with median-cut colour reduction.
#include "gifwriter.h"

#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace quorvane::artwork {
namespace {

// Indices run row by row from the top left, one per pixel, each pointing into a palette of at most
// 256 entries; that bound is what lets an index fit in a quint8.
struct Quantised
{
    std::vector<QRgb> palette;
    std::vector<quint8> indices;
};

// Axis 0 is red (shift 16), 1 green (shift 8) and 2 blue (shift 0).
int channel(QRgb colour, int axis)
{
    return (colour >> (16 - 8 * axis)) & 0xff;
}

using ColourCount = std::pair<QRgb, quint32>;

// A half-open range of the shared colour vector. The boxes never overlap, so sorting inside one
// leaves the ranges of the others valid.
struct Box
{
    std::size_t begin = 0;
    std::size_t end = 0;
    double error = 0; // summed squared distance from the box's mean
    int axis = 0;     // the channel with the widest spread
    QRgb mean = 0;
};

// The range must hold at least one colour, because the sums are divided by its pixel count.
Box measure(const std::vector<ColourCount> &colours, std::size_t begin, std::size_t end)
{
    double weight = 0;
    double sum[3] = {0, 0, 0};
    double squares[3] = {0, 0, 0};
    for (std::size_t i = begin; i < end; ++i) {
        const double n = colours[i].second;
        weight += n;
        for (int a = 0; a < 3; ++a) {
            const double v = channel(colours[i].first, a);
            sum[a] += n * v;
            squares[a] += n * v * v;
        }
    }
    Box box{begin, end, 0, 0, 0};
    double widest = -1;
    int mean[3];
    for (int a = 0; a < 3; ++a) {
        // Squared distance from the mean without a second pass: value 10 three times and 20 once
        // give 700 - 50 * 50 / 4 = 75.
        const double spread = squares[a] - sum[a] * sum[a] / weight;
        box.error += spread;
        if (spread > widest) {
            widest = spread;
            box.axis = a;
        }
        mean[a] = std::clamp(static_cast<int>(std::lround(sum[a] / weight)), 0, 255);
    }
    box.mean = qRgb(mean[0], mean[1], mean[2]);
    return box;
}

// Median cut on the colour histogram, always splitting the box with the largest error, so
// large smooth areas keep enough shades not to band.
std::vector<QRgb> medianCut(std::vector<ColourCount> &colours, std::size_t wanted)
{
    // Reorders `colours` in place and needs at least one entry. Splitting ends at `wanted` boxes,
    // or earlier when every box is down to a single colour.
    std::vector<Box> boxes{measure(colours, 0, colours.size())};
    while (boxes.size() < wanted) {
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            const bool aSplits = a.end - a.begin > 1, bSplits = b.end - b.begin > 1;
            // Single-colour boxes rank below all others whatever their error, so one comes out on
            // top only when nothing is left to split.
            if (aSplits != bSplits)
                return bSplits;
            return a.error < b.error;
        });
        if (worst->end - worst->begin < 2)
            break;
        // Copied because the slot is overwritten with the lower half before the upper half is
        // measured, and the push_back may move the vector.
        const Box box = *worst;
        const int axis = box.axis;
        std::sort(colours.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  colours.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [axis](const ColourCount &a, const ColourCount &b) {
                      const int ca = channel(a.first, axis), cb = channel(b.first, axis);
                      // Equal channel values fall back to the whole colour, since std::sort leaves
                      // ties in no particular order and the palette must be repeatable.
                      return ca != cb ? ca < cb : a.first < b.first;
                  });
        double total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += colours[i].second;
        double running = 0;
        // The cut falls where half the pixels, not half the colours, are reached. Counts 5, 1, 1,
        // 1 split after the first; counts 1, 1, 1, 7 never reach half before the loop ends and
        // split before the last. Either way both halves keep a colour, as measure() needs.
        std::size_t split = box.begin + 1;
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            running += colours[i].second;
            split = i + 1;
            if (running >= total / 2)
                break;
        }
        *worst = measure(colours, box.begin, split);
        boxes.push_back(measure(colours, split, box.end));
    }
    std::vector<QRgb> palette;
    for (const Box &box : boxes)
        palette.push_back(box.mean);
    return palette;
}

// The squared distance is at most 3 * 255 * 255 = 195075, well within an int. Ties go to the lower
// index.
int nearest(const std::vector<QRgb> &palette, QRgb colour)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        int distance = 0;
        for (int a = 0; a < 3; ++a) {
            const int d = channel(palette[i], a) - channel(colour, a);
            distance += d * d;
        }
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Reads scan lines as QRgb, so the image must already be in a 32-bit format. Alpha is masked off
// both when counting and when looking up; the two masks must agree or lookups would miss and yield
// index 0.
Quantised quantise(const QImage &image)
{
    QHash<QRgb, quint32> counts;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++counts[line[x] & RGB_MASK];
    }
    // Sorted, so the palette never depends on the hash's iteration order.
    std::vector<ColourCount> colours(counts.keyValueBegin(), counts.keyValueEnd());
    std::sort(colours.begin(), colours.end());

    Quantised q;
    QHash<QRgb, quint8> lookup;
    if (colours.size() <= 256) {
        for (const ColourCount &c : colours) {
            // The index is the palette size before the colour is appended, so this must come
            // before the push_back.
            lookup.insert(c.first, static_cast<quint8>(q.palette.size()));
            q.palette.push_back(c.first);
        }
    } else {
        q.palette = medianCut(colours, 256);
        // The search runs once per distinct colour instead of once per pixel.
        for (const ColourCount &c : colours)
            lookup.insert(c.first, static_cast<quint8>(nearest(q.palette, c.first)));
    }
    q.indices.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            q.indices.push_back(lookup.value(line[x] & RGB_MASK));
    }
    return q;
}

// Packs codes lowest bit first. Codes 4, 1 and 5 at three bits each make 0x14c: byte 0x4c goes out
// and one bit waits. A code must fit its width, or its excess bits would corrupt the next one.
class BitWriter
{
public:
    void put(int code, int bits)
    {
        m_buffer |= static_cast<quint32>(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.append(static_cast<char>(m_buffer & 0xff));
            m_buffer >>= 8;
            m_count -= 8;
        }
    }
    // The last partial byte is padded with zero bits at the top.
    QByteArray finish()
    {
        if (m_count > 0)
            m_bytes.append(static_cast<char>(m_buffer & 0xff));
        m_buffer = 0;
        m_count = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint32 m_buffer = 0;
    int m_count = 0;
};

// Variable-width LZW as GIF decoders expect it. A decoder adds each table entry one code later
// than the encoder, so a code is written with the width the decoder will have reached by then:
// the width grows once `next` passes 2^width, and the end code, read after the decoder's last
// addition, is written as if one more entry had been made.
QByteArray lzwEncode(const std::vector<quint8> &indices, int minCodeSize)
{
    constexpr int kMaxCodes = 4096;
    const int alphabet = 1 << minCodeSize;
    const int clearCode = alphabet;
    const int endCode = alphabet + 1;
    // Entry prefix * alphabet + pixel holds the code for that string extended by that pixel. Zero
    // can mean "none" because new codes start above the end code.
    std::vector<quint16> children(static_cast<std::size_t>(kMaxCodes) * alphabet, 0);
    int width = minCodeSize + 1;
    int next = endCode + 1;

    BitWriter out;
    out.put(clearCode, width);
    // Needs at least one index, which writeGif() ensures by rejecting null images.
    int prefix = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int pixel = indices[i];
        quint16 &child = children[static_cast<std::size_t>(prefix) * alphabet + pixel];
        if (child != 0) {
            prefix = child;
            continue;
        }
        out.put(prefix, width);
        if (next < kMaxCodes) {
            child = static_cast<quint16>(next++);
            // With a minimum code size of 2, codes start at 6 and three bits wide; assigning code
            // 8 makes `next` 9, and the width becomes four.
            if (next > (1 << width) && width < 12)
                ++width;
        } else {
            // The table is full: start afresh rather than keep coding with stale strings.
            out.put(clearCode, width);
            std::fill(children.begin(), children.end(), 0);
            // Reset only after the clear code has gone out at the old width, which the decoder is
            // still using when it reads it.
            width = minCodeSize + 1;
            next = endCode + 1;
        }
        prefix = pixel;
    }
    out.put(prefix, width);
    // Hence >= here against > in the loop: with `next` at 8 and width 3, the end code takes four
    // bits.
    if (next >= (1 << width) && width < 12)
        ++width;
    out.put(endCode, width);
    return out.finish();
}

// Low byte first, as GIF stores its 16-bit fields: 404 becomes 0x94, 0x01.
void appendWord(QByteArray &bytes, int value)
{
    bytes.append(static_cast<char>(value & 0xff));
    bytes.append(static_cast<char>((value >> 8) & 0xff));
}

} // namespace

// Returns false for a null image, a side too long for GIF's 16-bit size fields, or a file that
// can't be written.
bool writeGif(const QImage &image, const QString &path)
{
    if (image.isNull() || image.width() > 0xffff || image.height() > 0xffff)
        return false;
    const Quantised q = quantise(image.convertToFormat(QImage::Format_RGB32));

    int tableBits = 1;
    // Smallest power of two that holds the palette, and at least two entries: 5 colours take 3
    // bits, 256 take 8.
    while ((std::size_t{1} << tableBits) < q.palette.size())
        ++tableBits;
    // GIF's LZW codes start from at least two bits, even when the colour table has only two
    // entries.
    const int minCodeSize = std::max(2, tableBits);

    QByteArray gif("GIF89a");
    appendWord(gif, image.width());
    appendWord(gif, image.height());
    // Global colour table present, eight bits per primary, table of 2^tableBits entries.
    gif.append(static_cast<char>(0x80 | (7 << 4) | (tableBits - 1)));
    gif.append('\0'); // background colour index
    gif.append('\0'); // square pixels
    for (int i = 0; i < (1 << tableBits); ++i) {
        // Slots past the palette are filled with black; no index refers to them.
        const QRgb colour = static_cast<std::size_t>(i) < q.palette.size() ? q.palette[i] : 0;
        gif.append(static_cast<char>(qRed(colour)));
        gif.append(static_cast<char>(qGreen(colour)));
        gif.append(static_cast<char>(qBlue(colour)));
    }
    gif.append(',');
    appendWord(gif, 0);
    appendWord(gif, 0);
    appendWord(gif, image.width());
    appendWord(gif, image.height());
    gif.append('\0'); // no local table, not interlaced
    gif.append(static_cast<char>(minCodeSize));
    const QByteArray data = lzwEncode(q.indices, minCodeSize);
    // Each sub-block's length is a single byte, hence the limit of 255: 600 bytes go out as 255,
    // 255 and 90.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, data.size() - at);
        gif.append(static_cast<char>(length));
        gif.append(data.constData() + at, length);
    }
    // A zero-length block ends the image data.
    gif.append('\0');
    gif.append(';');

    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure leaves
    // an existing picture untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(gif);
    // Also reports a failed write above, since commit() refuses after a write error.
    return file.commit();
}

} // namespace quorvane::artwork
