#include "run/preview.h"

#include "formats/formattable.h"
#include "formats/imagefile.h"
#include "formats/metadata.h"
#include "formats/saveimage.h"
#include "geometry/resample.h"
#include "geometry/standardsize.h"
#include "job/presets.h"
#include "pipeline/chain.h"
#include "run/batchworker.h"
#include "run/options.h"
#include "run/writeoutput.h"

#include <QFile>
#include <QImageReader>

#include <cmath>

FullPicture::FullPicture(const QString &path, std::shared_ptr<const std::atomic<bool>> stop, const QImage &whole)
    : path(path), stop(std::move(stop)), decoded(!whole.isNull()), image(whole)
{
}

QImage FullPicture::picture(InputOutcome &outcome)
{
    const std::lock_guard<std::mutex> held(decoding);
    if (!decoded) {
        image = loadImage(path, read, stop.get());
        decoded = true;
    }
    if (image.isNull())
        outcome = read;
    return image;
}

namespace {

// The upright size path's header claims and by how much target lets its
// decoder reduce it; an invalid size when the header cannot be read.
std::pair<QSize, int> headerOf(const QString &path, const ScaleTarget &target)
{
    QFile file;
    if (!openRegularFile(path, &file).isEmpty())
        return {};
    QImageReader reader(&file);
    readByContent(reader, file);
    const QSize stored = reader.size();
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    return {turned ? stored.transposed() : stored, reductionFor(reader, target)};
}

QSize screenCopySize(QSize full, int screenSide)
{
    const double factor = double(screenSide) / qMax(full.width(), full.height());
    return full.scaled(full * factor, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

// The copy only has to be as large as the screen side, as a thumbnail only
// has to be as large as its box.
PreviewSource loadPreviewSource(const QString &path, int screenSide, std::shared_ptr<const std::atomic<bool>> stop)
{
    PreviewSource source;
    source.path = path;
    const ScaleTarget screenCopy([screenSide](QSize upright) { return screenCopySize(upright, screenSide); },
                                 thumbnailReduction);
    const auto [upright, reduction] = headerOf(path, screenCopy);
    const QImage decoded = loadImage(path, source.outcome, stop.get(), screenCopy);
    if (source.outcome.failed() || decoded.isNull())
        return source;
    const bool reduced = reduction > 1;
    source.reduction = reduction;
    source.fullSize = reduced ? upright : decoded.size();
    source.full = std::make_shared<FullPicture>(path, std::move(stop), reduced ? QImage() : decoded);
    if (qMax(source.fullSize.width(), source.fullSize.height()) <= screenSide) {
        source.screen = decoded;
        return source;
    }
    source.factor = double(screenSide) / qMax(source.fullSize.width(), source.fullSize.height());
    source.screen = decoded.scaled(screenCopySize(source.fullSize, screenSide), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
    return source;
}

// A length that was set stays at least 1, so that a step it switches on
// still runs.
JobSettings scaledSettings(const JobSettings &settings, double factor)
{
    JobSettings scaled = settings;
    for (const OptionDeclaration *option : optionDeclarations()) {
        const int length = option->value(settings).toInt();
        if (!option->inPixels || length == 0)
            continue;
        const int lowest = qMax(1, option->minimum);
        option->setValue(scaled, qBound(lowest, int(std::lround(length * factor)), option->maximum));
    }
    return scaled;
}

// A standard size is the output's size, not a length of the picture: the
// screen copy is brought to it scaled as the other lengths are, instead of
// being enlarged to the output's whole size, and the step is left out.
QImage renderApproximation(const PreviewSource &source, const JobSettings &settings, InputOutcome &outcome)
{
    JobSettings scaled = scaledSettings(settingsForInput(settings, source.path), source.factor);
    QImage start = source.screen;
    if (steps::standardSize.runs(settings)) {
        const QSize output = steps::standardSize.scaledSize(source.fullSize, settings);
        const QSize screenOutput = (QSizeF(output) * source.factor).toSize().expandedTo(QSize(1, 1));
        start = resampleImage(source.screen, screenOutput, settings.value(option::resampleFilter));
        scaled.set(option::standardSize, QString::fromLatin1(presets::customSize.key));
    }
    return applyChain(start, scaled, outcome);
}

// The run decodes a JPEG reduced when its first scale shrinks it far enough;
// the exact render then starts from the same pixels.
QImage renderExact(const PreviewSource &source, const JobSettings &settings, InputOutcome &outcome)
{
    const ScaleTarget target = scaleTargetOf(settings);
    const JobSettings own = settingsForInput(settings, source.path);
    QImageReader header(source.path);
    if (target && reductionFor(header, target) > 1)
        return applyChain(loadImage(source.path, outcome, nullptr, target), own, outcome);
    const QImage full = source.full->picture(outcome);
    return full.isNull() ? full : applyChain(full, own, outcome);
}

qint64 encodedSize(const QImage &result, const QString &inputPath, const JobSettings &settings)
{
    const bool strip = stripsMetadata(settings);
    const FileFormat &format = outputFormatFor(settings.value(option::format), inputPath);
    const QImage output = withOutputTexts(result, strip);
    QByteArray encoded = encodedImage(output, QString::fromLatin1(format.output.key), settings);
    if (encoded.isEmpty())
        return -1;
    QString unread; // the run reports it; the size is that of what is written all the same
    const PhotoMetadata metadata = strip ? PhotoMetadata() : PhotoMetadata::read(inputPath, &unread);
    metadata.writeInto(encoded, output.size(), metadataEditsOf(settings));
    return encoded.size();
}
