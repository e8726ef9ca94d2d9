#include "codecs/tiffwriter.h"

#include "core/pixelaccess.h"

#include <QColorSpace>

#include <libdeflate.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace tiffwriter {

namespace {

constexpr int deflateLevel = 6;            // libtiff's own default
constexpr qsizetype stripBytesWanted = 256 * 1024;

// How the picture's rows are laid out in the file: the format a band of rows
// is converted to, and the samples of each pixel kept from it.
struct SampleLayout
{
    QImage::Format rowFormat;
    int samples;
    int bitsPerSample;
    bool alpha;
    int storedSamples; // per pixel in rowFormat; 4 for RGBX64, of which 3 are kept

    qsizetype rowBytes(int width) const { return qsizetype(width) * samples * bitsPerSample / 8; }
};

SampleLayout layoutOf(const QImage &image)
{
    const QImage::Format format = image.format();
    if (format == QImage::Format_Grayscale8)
        return {format, 1, 8, false, 1};
    if (format == QImage::Format_Grayscale16)
        return {format, 1, 16, false, 1};
    const bool deep = image.pixelFormat().redSize() > 8;
    const bool alpha = image.hasAlphaChannel();
    if (deep)
        return alpha ? SampleLayout{QImage::Format_RGBA64, 4, 16, true, 4}
                     : SampleLayout{QImage::Format_RGBX64, 3, 16, false, 4};
    return alpha ? SampleLayout{QImage::Format_RGBA8888, 4, 8, true, 4}
                 : SampleLayout{QImage::Format_RGB888, 3, 8, false, 3};
}

// Rows [first, end) of image in the layout's samples, packed one after the
// other; a band is converted on its own, so no converted copy of the whole
// picture is ever made.
void packRows(const QImage &image, const SampleLayout &layout, int first, int end, uchar *out)
{
    QImage band(image.constScanLine(first), image.width(), end - first, image.bytesPerLine(), image.format());
    band.setColorTable(image.colorTable());
    const QImage rows = band.convertToFormat(layout.rowFormat);
    const qsizetype rowBytes = layout.rowBytes(image.width());
    for (int y = 0; y < rows.height(); ++y, out += rowBytes) {
        if (layout.storedSamples == layout.samples) {
            std::memcpy(out, rows.constScanLine(y), std::size_t(rowBytes));
            continue;
        }
        const auto *in = reinterpret_cast<const quint16 *>(rows.constScanLine(y));
        auto *kept = reinterpret_cast<quint16 *>(out);
        for (int x = 0; x < image.width(); ++x)
            std::memcpy(kept + 3 * x, in + 4 * x, 3 * sizeof(quint16));
    }
}

// TIFF's predictor 2: each sample less the same sample of the pixel to its
// left, modulo its width, from the right so that every difference takes the
// original neighbour.
template <typename Sample>
void differenceRows(uchar *data, int rows, int width, int samples)
{
    for (int y = 0; y < rows; ++y) {
        Sample *row = reinterpret_cast<Sample *>(data) + qsizetype(y) * width * samples;
        for (qsizetype i = qsizetype(width) * samples - 1; i >= samples; --i)
            row[i] = Sample(row[i] - row[i - samples]);
    }
}

struct Strips
{
    int rowsPerStrip;
    int count;
    bool differenced;
    std::vector<QByteArray> compressed;
};

struct CompressorDeleter
{
    void operator()(libdeflate_compressor *compressor) const { libdeflate_free_compressor(compressor); }
};
using Compressor = std::unique_ptr<libdeflate_compressor, CompressorDeleter>;

// One strip packed, differenced when asked, and deflated as a zlib stream,
// which is what a TIFF of compression 8 holds.
QByteArray compressStrip(const QImage &image, const SampleLayout &layout, int strip, int rowsPerStrip,
                         bool differenced, libdeflate_compressor *compressor, std::vector<uchar> &packed)
{
    const int first = strip * rowsPerStrip;
    const int end = std::min(image.height(), first + rowsPerStrip);
    const qsizetype bytes = layout.rowBytes(image.width()) * (end - first);
    packed.resize(std::size_t(bytes));
    packRows(image, layout, first, end, packed.data());
    if (differenced && layout.bitsPerSample == 8)
        differenceRows<quint8>(packed.data(), end - first, image.width(), layout.samples);
    else if (differenced)
        differenceRows<quint16>(packed.data(), end - first, image.width(), layout.samples);
    QByteArray out(qsizetype(libdeflate_zlib_compress_bound(compressor, std::size_t(bytes))), Qt::Uninitialized);
    const std::size_t size = libdeflate_zlib_compress(compressor, packed.data(), std::size_t(bytes), out.data(),
                                                      std::size_t(out.size()));
    out.resize(qsizetype(size));
    return out;
}

// Differencing shrinks photographs and gradients and can grow drawings of
// flat colours with hard edges; the middle strip is compressed both ways
// and the smaller decides for the picture.
bool differencingHelps(const QImage &image, const SampleLayout &layout, int rowsPerStrip, int count)
{
    const Compressor compressor(libdeflate_alloc_compressor(deflateLevel));
    std::vector<uchar> packed;
    const int middle = count / 2;
    return compressStrip(image, layout, middle, rowsPerStrip, true, compressor.get(), packed).size()
            < compressStrip(image, layout, middle, rowsPerStrip, false, compressor.get(), packed).size();
}

Strips compressStrips(const QImage &image, const SampleLayout &layout)
{
    Strips strips;
    const qsizetype rowBytes = std::max<qsizetype>(1, layout.rowBytes(image.width()));
    strips.rowsPerStrip = int(std::clamp<qsizetype>(stripBytesWanted / rowBytes, 1, image.height()));
    strips.count = (image.height() + strips.rowsPerStrip - 1) / strips.rowsPerStrip;
    strips.differenced = differencingHelps(image, layout, strips.rowsPerStrip, strips.count);
    strips.compressed.resize(std::size_t(strips.count));
    pixelaccess::forEachRowBand(strips.count, qint64(image.width()) * strips.rowsPerStrip,
                                [&](int first, int end) {
        const Compressor compressor(libdeflate_alloc_compressor(deflateLevel));
        std::vector<uchar> packed;
        for (int strip = first; strip < end; ++strip)
            strips.compressed[std::size_t(strip)] = compressStrip(image, layout, strip, strips.rowsPerStrip,
                                                                  strips.differenced, compressor.get(), packed);
    });
    return strips;
}

// The file libtiff writes, in memory.
struct MemoryFile
{
    QByteArray bytes;
    qint64 position = 0;
    QString failure;
};

MemoryFile &fileOf(thandle_t handle)
{
    return *static_cast<MemoryFile *>(handle);
}

tmsize_t readFile(thandle_t handle, void *buffer, tmsize_t size)
{
    MemoryFile &file = fileOf(handle);
    const qint64 available = std::clamp<qint64>(file.bytes.size() - file.position, 0, size);
    std::memcpy(buffer, file.bytes.constData() + file.position, std::size_t(available));
    file.position += available;
    return tmsize_t(available);
}

tmsize_t writeFile(thandle_t handle, void *buffer, tmsize_t size)
{
    MemoryFile &file = fileOf(handle);
    if (file.position + size > file.bytes.size())
        file.bytes.resize(file.position + size);
    std::memcpy(file.bytes.data() + file.position, buffer, std::size_t(size));
    file.position += size;
    return size;
}

toff_t seekFile(thandle_t handle, toff_t offset, int whence)
{
    MemoryFile &file = fileOf(handle);
    const qint64 base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.bytes.size() : 0;
    file.position = base + qint64(offset);
    return toff_t(file.position);
}

int closeFile(thandle_t)
{
    return 0;
}

toff_t sizeOfFile(thandle_t handle)
{
    return toff_t(fileOf(handle).bytes.size());
}

int ignoreWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

int reportTo(TIFF *, void *handle, const char *module, const char *format, va_list arguments)
{
    MemoryFile &file = fileOf(handle);
    if (file.failure.isEmpty())
        file.failure = QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(module),
                                                    QString::vasprintf(format, arguments));
    return 1;
}

struct OptionsDeleter
{
    void operator()(TIFFOpenOptions *options) const { TIFFOpenOptionsFree(options); }
};

// QImage keeps whole dots per metre, within half of one of a resolution
// given in whole dots per inch, which is what the file says then.
float dotsPerInch(int dotsPerMeter)
{
    const double perInch = dotsPerMeter * 0.0254;
    const double whole = std::round(perInch);
    return float(std::abs(perInch - whole) <= 0.0254 / 2 ? whole : perInch);
}

void setTags(TIFF *tiff, const QImage &image, const SampleLayout &layout, const Strips &strips,
             const QByteArray &profile)
{
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(image.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(image.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(layout.bitsPerSample));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(layout.samples));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, layout.samples == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tiff, TIFFTAG_PREDICTOR, strips.differenced ? PREDICTOR_HORIZONTAL : PREDICTOR_NONE);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(strips.rowsPerStrip));
    if (layout.alpha) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), extra);
    }
    if (!profile.isEmpty())
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(profile.size()), profile.constData());
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, dotsPerInch(image.dotsPerMeterX()));
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, dotsPerInch(image.dotsPerMeterY()));
    }
}

} // namespace

QByteArray encode(const QImage &image, QString *failure)
{
    if (image.isNull()) {
        *failure = QStringLiteral("the processed image is empty");
        return QByteArray();
    }
    const SampleLayout layout = layoutOf(image);
    Strips strips = compressStrips(image, layout);
    MemoryFile file;
    qsizetype total = 0;
    for (const QByteArray &strip : strips.compressed)
        total += strip.size();
    file.bytes.reserve(total + 64 * 1024);

    const std::unique_ptr<TIFFOpenOptions, OptionsDeleter> options(TIFFOpenOptionsAlloc());
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), reportTo, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), ignoreWarning, nullptr);
    TIFF *tiff = TIFFClientOpenExt("memory", "w", &file, readFile, writeFile, seekFile, closeFile, sizeOfFile,
                                   nullptr, nullptr, options.get());
    bool written = tiff != nullptr;
    if (tiff) {
        setTags(tiff, image, layout, strips, image.colorSpace().iccProfile());
        for (int strip = 0; written && strip < strips.count; ++strip) {
            QByteArray &data = strips.compressed[std::size_t(strip)];
            written = TIFFWriteRawStrip(tiff, uint32_t(strip), data.data(), tmsize_t(data.size())) >= 0;
        }
        written = written && TIFFWriteDirectory(tiff);
        TIFFClose(tiff);
    }
    if (!written || !file.failure.isEmpty()) {
        *failure = QStringLiteral("the TIFF encoder refused the picture");
        if (!file.failure.isEmpty())
            *failure += QStringLiteral(" (%1)").arg(file.failure);
        return QByteArray();
    }
    return file.bytes;
}

} // namespace tiffwriter
