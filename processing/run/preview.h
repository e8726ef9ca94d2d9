#ifndef PREVIEW_H
#define PREVIEW_H

#include "job/inputoutcome.h"
#include "job/jobsettings.h"

#include <QImage>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

// An input decoded whole, as a run decodes it when it does not reduce it:
// decoded once, by the first thread that asks (the others wait for it), and
// stopped soon after *stop, when given, becomes true.
class FullPicture
{
public:
    FullPicture(const QString &path, std::shared_ptr<const std::atomic<bool>> stop, const QImage &whole = {});

    // The picture; a null image when it cannot be read, with outcome failed
    // (or stopped) as the run's read would leave it.
    QImage picture(InputOutcome &outcome);

private:
    const QString path;
    const std::shared_ptr<const std::atomic<bool>> stop;
    std::mutex decoding;
    bool decoded = false;
    QImage image;
    InputOutcome read;
};

// What a preview of one input works from: a copy no larger than a screen,
// from which a first approximation of the result is rendered at once, and
// the picture as a run decodes it. A JPEG or WebP file larger than the copy
// is decoded reduced for it first, and whole only when the whole is asked
// for.
struct PreviewSource
{
    QString path;
    // The upright size of the whole picture.
    QSize fullSize;
    QImage screen;
    // screen's scale relative to the whole picture (1 when it fits already).
    double factor = 1.0;
    // By how much the decode that made screen was reduced (1, 2, 4 or 8).
    int reduction = 1;
    // A failed read keeps the reason a run would give.
    InputOutcome outcome;
    // Null when the read failed.
    std::shared_ptr<FullPicture> full;
};

// Decodes path reduced as far as a copy at most screenSide pixels on its
// longer edge allows, and makes that copy; the whole picture is kept when
// it was decoded whole, else decoded at the first request.
PreviewSource loadPreviewSource(const QString &path, int screenSide,
                                std::shared_ptr<const std::atomic<bool>> stop = {});

// settings with every option measured in pixels scaled by factor, within
// its range: the same job for a picture scaled by factor.
JobSettings scaledSettings(const JobSettings &settings, double factor);

// The result at screen scale, quickly: the chain on the screen copy with
// the settings scaled to it, a standard size among them. An approximation
// of the exact result.
QImage renderApproximation(const PreviewSource &source, const JobSettings &settings, InputOutcome &outcome);

// The picture the run would encode: the chain on the full picture.
QImage renderExact(const PreviewSource &source, const JobSettings &settings, InputOutcome &outcome);

// The size in bytes of the file the run writes of result as the output of
// inputPath: in the format it chooses for that input, with the input's
// metadata unless settings strip it; -1 when the encoder refuses it.
qint64 encodedSize(const QImage &result, const QString &inputPath, const JobSettings &settings);

#endif // PREVIEW_H
