#include "composition/border.h"
#include "formats/imagefile.h"
#include "geometry/standardsize.h"
#include "job/presets.h"
#include "mainwindow.h"
#include "optionform.h"
#include "pipeline/chain.h"
#include "previewwindow.h"
#include "run/preview.h"
#include "photoset.h"
#include "run/options.h"
#include "run/reasons.h"
#include "run/writeoutput.h"
#include "window/windowtestsupport.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include <memory>

// The preview shows what the run would write, and never a render that a
// later change made stale.
class TestPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exactResultIsTheRunsPicture();
    void firstStageIsDecodedReduced_data();
    void firstStageIsDecodedReduced();
    void wholePictureFollowsTheScreenCopy();
    void staleRenderIsNeverShown();
    void quickChoiceShowsOnlyTheLastInput();
    void failedFileShowsTheRunsReason();
    void splitDividerFollowsMouseAndKeys();
    void standardSizeAtScreenScale();
    void encodedSizeIsTheWrittenFiles_data();
    void encodedSizeIsTheWrittenFiles();

private:
    PreviewWindow *openPreview(const QString &input);
    JobSettings formSettings() const { return window->findChild<OptionForm *>()->capture({}, QString()); }
    QString writePicture(const QString &name, const QImage &picture, int orientation = 1) const;

    QTemporaryDir fixtures;
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<MainWindow> window;
    QString photo;
};

// Larger than the preview's screen copy, so that an approximation comes
// first; written once, as every test reads it as it is.
void TestPreview::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    useOwnSettingsFolder();
    QImage picture(1500, 1100, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    photo = fixtures.filePath(QStringLiteral("photo.png"));
    QVERIFY(picture.save(photo));
}

void TestPreview::init()
{
    clearSettingsStores();
    scratch = std::make_unique<QTemporaryDir>();
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestPreview::cleanup()
{
    window.reset();
    scratch.reset();
}

// A JPEG carries the EXIF orientation given.
QString TestPreview::writePicture(const QString &name, const QImage &picture, int orientation) const
{
    const QString path = scratch->filePath(name);
    if (!name.endsWith(QStringLiteral(".jpg"))) {
        if (!picture.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 90);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(jpeg.left(2) + photoset::orientationSegment(orientation) + jpeg.mid(2));
    return path;
}

namespace {

QImage gradient(const QSize &size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x + y) % 64 + 96);
    }
    return picture;
}

// The largest difference of a channel between two pictures of one size,
// averaged over the pixels.
double meanDifference(const QImage &first, const QImage &second)
{
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q))));
        }
    return sum / (double(a.width()) * a.height());
}

} // namespace

PreviewWindow *TestPreview::openPreview(const QString &input)
{
    window->addInputs({input});
    findIn<QPushButton>(window.get(), "previewButton")->click();
    return window->findChild<PreviewWindow *>();
}

void TestPreview::exactResultIsTheRunsPicture()
{
    findIn<QSpinBox>(window.get(), "widthSpinBox")->setValue(1200);
    findIn<QSlider>(window.get(), "brightnessSlider")->setValue(30);
    findIn<QComboBox>(window.get(), "filterComboBox")->setCurrentIndex(3);
    findIn<QCheckBox>(window.get(), "borderCheckBox")->setChecked(true);
    PreviewWindow *preview = openPreview(photo);
    QVERIFY(preview && preview->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(preview->resultIsExact(), 30000);

    InputOutcome outcome;
    const QImage expected = applyChain(loadImage(photo, outcome), formSettings(), outcome);
    QCOMPARE(preview->result().size(), QSize(1200 + 20, 880 + 20));
    QVERIFY(preview->result() == expected);
    QTRY_VERIFY_WITH_TIMEOUT(preview->statusText().contains(QStringLiteral("KiB")), 30000);
    QVERIFY2(preview->statusText().startsWith(QStringLiteral("输出 1220 × 900 像素")), qPrintable(preview->statusText()));
}

void TestPreview::firstStageIsDecodedReduced_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("reduction");
    QTest::addColumn<QSize>("upright");
    QTest::newRow("JPEG at a half") << "a.jpg" << QSize(2100, 500) << 1 << 2 << QSize(2100, 500);
    QTest::newRow("JPEG turned right") << "a.jpg" << QSize(2100, 500) << 6 << 2 << QSize(500, 2100);
    QTest::newRow("JPEG turned left") << "a.jpg" << QSize(500, 2100) << 8 << 2 << QSize(2100, 500);
    QTest::newRow("JPEG at a quarter") << "a.jpg" << QSize(4200, 300) << 1 << 4 << QSize(4200, 300);
    QTest::newRow("JPEG at an eighth") << "a.jpg" << QSize(8400, 160) << 1 << 8 << QSize(8400, 160);
    QTest::newRow("JPEG just too small to halve") << "a.jpg" << QSize(2040, 500) << 1 << 1 << QSize(2040, 500);
    QTest::newRow("JPEG within the screen") << "a.jpg" << QSize(1000, 700) << 1 << 1 << QSize(1000, 700);
    QTest::newRow("WebP at a half") << "a.webp" << QSize(2100, 500) << 1 << 2 << QSize(2100, 500);
    QTest::newRow("PNG whole") << "a.png" << QSize(2100, 500) << 1 << 1 << QSize(2100, 500);
}

// The screen copy comes from a decode reduced as far as the screen side
// allows, turned upright, as large as the copy of the whole picture was and
// within a few levels of it (its sawtooth is the worst case); the whole
// picture that follows is the run's.
void TestPreview::firstStageIsDecodedReduced()
{
    QFETCH(QString, name);
    QFETCH(QSize, stored);
    QFETCH(int, orientation);
    QFETCH(int, reduction);
    QFETCH(QSize, upright);
    const QString path = writePicture(name, gradient(stored), orientation);
    const PreviewSource source = loadPreviewSource(path, PreviewWindow::screenSide);
    QVERIFY2(!source.outcome.failed(), qPrintable(source.outcome.reason));
    QCOMPARE(source.reduction, reduction);
    QCOMPARE(source.fullSize, upright);
    InputOutcome outcome;
    const QImage whole = source.full->picture(outcome);
    InputOutcome run;
    QVERIFY(whole == loadImage(path, run));
    const QImage copyOfWhole = whole.scaled(whole.size() * source.factor, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(source.screen.size(), copyOfWhole.size());
    // A copy turned or mirrored the wrong way is off by about a hundred.
    QVERIFY(meanDifference(source.screen, copyOfWhole) < 5);
}

// At 100 % the input is shown at its own pixels once it is decoded whole,
// and the result is the run's.
void TestPreview::wholePictureFollowsTheScreenCopy()
{
    const QString input = writePicture(QStringLiteral("large.jpg"), gradient(QSize(2400, 1800)), 6);
    findIn<QSlider>(window.get(), "brightnessSlider")->setValue(30);
    window->addInputs({input});
    findIn<QPushButton>(window.get(), "previewButton")->click();
    auto *preview = window->findChild<PreviewWindow *>();
    QSignalSpy inputs(preview, &PreviewWindow::inputShown);
    QTRY_VERIFY_WITH_TIMEOUT(preview->resultIsExact(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(inputs.count(), 2, 30000);
    InputOutcome outcome;
    const QImage whole = loadImage(input, outcome);
    QVERIFY(preview->result() == applyChain(whole, formSettings(), outcome));

    preview->findChild<QCheckBox *>()->setChecked(true);
    const QImage shown = preview->findChild<PreviewCanvas *>()->grab().toImage();
    QCOMPARE(shown.copy(QRect(QPoint(0, 0), whole.size())).convertToFormat(QImage::Format_RGB32),
             whole.convertToFormat(QImage::Format_RGB32));
}

// The first change's exact render, slow, is still going when two quick
// changes come; every picture shown after them is one of the last change's.
void TestPreview::staleRenderIsNeverShown()
{
    PreviewWindow *preview = openPreview(photo);
    QTRY_VERIFY_WITH_TIMEOUT(preview->resultIsExact(), 30000);
    // Exactness read as each picture is shown: by the time a check polls, the
    // exact render of a quick machine may have followed the approximation.
    QList<bool> shownExact;
    auto recordShown = connect(preview, &PreviewWindow::resultShown, this,
                               [&] { shownExact.append(preview->resultIsExact()); });
    findIn<QComboBox>(window.get(), "filterComboBox")->setCurrentIndex(6);
    findIn<QSpinBox>(window.get(), "filterIntensitySpinBox")->setValue(10);
    QTRY_VERIFY_WITH_TIMEOUT(!shownExact.isEmpty(), 30000);
    QVERIFY(!shownExact.first());
    disconnect(recordShown);

    QList<std::pair<QImage, bool>> results;
    connect(preview, &PreviewWindow::resultShown, this,
            [&] { results.append({preview->result(), preview->resultIsExact()}); });
    findIn<QComboBox>(window.get(), "filterComboBox")->setCurrentIndex(0);
    findIn<QSlider>(window.get(), "brightnessSlider")->setValue(40);
    QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty() && results.last().second, 60000);

    const JobSettings last = formSettings();
    const PreviewSource source = loadPreviewSource(photo, PreviewWindow::screenSide);
    InputOutcome outcome;
    const QImage approximation = renderApproximation(source, last, outcome);
    const QImage exact = renderExact(source, last, outcome);
    for (const auto &[picture, isExact] : results)
        QVERIFY(picture == (isExact ? exact : approximation));
}

// Stepping through the list faster than pictures decode shows the last
// choice's pictures only: flat red, green and blue photos, each input and
// result read off as it is shown.
void TestPreview::quickChoiceShowsOnlyTheLastInput()
{
    QStringList inputs;
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        QImage picture(2400, 1800, QImage::Format_RGB32);
        picture.fill(colour);
        inputs.append(writePicture(colour.name().mid(1) + QStringLiteral(".jpg"), picture));
    }
    window->addInputs(inputs);
    auto *list = findIn<QListWidget>(window.get(), "imagesList");
    list->setCurrentRow(0);
    findIn<QPushButton>(window.get(), "previewButton")->click();
    auto *preview = window->findChild<PreviewWindow *>();
    auto *canvas = preview->findChild<PreviewCanvas *>();
    QList<QRgb> shown;
    connect(preview, &PreviewWindow::inputShown, this,
            [&] { shown.append(canvas->grab().toImage().pixel(canvas->width() / 4, canvas->height() / 2)); });
    connect(preview, &PreviewWindow::resultShown, this,
            [&] { shown.append(preview->result().pixel(preview->result().rect().center())); });
    list->setCurrentRow(1);
    list->setCurrentRow(2);
    QSignalSpy inputsShown(preview, &PreviewWindow::inputShown);
    QTRY_VERIFY_WITH_TIMEOUT(preview->resultIsExact() && inputsShown.count() >= 2, 30000);
    QVERIFY(!shown.isEmpty());
    for (const QRgb colour : shown)
        QVERIFY2(qBlue(colour) > 200 && qRed(colour) < 60 && qGreen(colour) < 60,
                 qPrintable(QColor(colour).name()));
}

void TestPreview::failedFileShowsTheRunsReason()
{
    const QString damaged = scratch->filePath(QStringLiteral("damaged.png"));
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG\r\n\x1a\n not really");
    file.close();
    InputOutcome outcome;
    loadImage(damaged, outcome);
    QVERIFY(outcome.failed());

    PreviewWindow *preview = openPreview(damaged);
    QTRY_COMPARE_WITH_TIMEOUT(preview->statusText(), QStringLiteral("无法处理：") + reasons::localised(outcome.reason), 30000);
}

// Split, the input shows left of the divider and the result right of it;
// the divider goes where the mouse presses and drags it over the picture,
// which the fitted view centres in a wider window, and the arrow keys move
// it by a twentieth of the picture.
void TestPreview::splitDividerFollowsMouseAndKeys()
{
    QImage grey(1500, 1100, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    const QString input = scratch->filePath(QStringLiteral("grey.png"));
    QVERIFY(grey.save(input));
    findIn<QSlider>(window.get(), "brightnessSlider")->setValue(-100); // the result is dark
    PreviewWindow *preview = openPreview(input);
    preview->resize(1200, 600);
    QTRY_VERIFY_WITH_TIMEOUT(preview->resultIsExact(), 30000);
    preview->findChild<QComboBox *>()->setCurrentIndex(1);
    auto *canvas = preview->findChild<PreviewCanvas *>();
    QTRY_VERIFY(canvas->width() > canvas->height() * 2);
    const int row = canvas->height() / 2;
    const auto firstDark = [canvas, row] {
        const QImage shot = canvas->grab().toImage();
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, row)) < 64)
                return x;
        return -1;
    };
    const int centre = canvas->width() / 2;
    const auto near = [](int shown, int wanted) { return qAbs(shown - wanted) <= 3; };
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(centre - 150, row));
    QVERIFY2(near(firstDark(), centre - 150), qPrintable(QString::number(firstDark())));
    QTest::mouseMove(canvas, QPoint(centre + 100, row));
    QVERIFY2(near(firstDark(), centre + 100), qPrintable(QString::number(firstDark())));
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(centre + 100, row));
    const int pictureWidth = canvas->height() * 1500 / 1100;
    QTest::keyClick(canvas, Qt::Key_Left);
    QVERIFY2(near(firstDark(), centre + 100 - pictureWidth / 20), qPrintable(QString::number(firstDark())));
}

// A standard size is scaled with the other lengths, not reached by
// enlarging the screen copy.
void TestPreview::standardSizeAtScreenScale()
{
    const PreviewSource source = loadPreviewSource(photo, PreviewWindow::screenSide);
    QVERIFY(source.factor < 1);
    JobSettings settings;
    settings.set(option::standardSize, QString::fromLatin1(presets::size1920x1080.key));
    settings.set(option::border, true);
    InputOutcome outcome;
    const QImage quick = renderApproximation(source, settings, outcome);
    const int border = qRound(settings.value(option::borderThickness) * source.factor);
    QCOMPARE(quick.size(), (QSizeF(1920, 1080) * source.factor).toSize() + QSize(2 * border, 2 * border));
}

void TestPreview::encodedSizeIsTheWrittenFiles_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("strip");
    QTest::newRow("same as input, metadata kept") << "same" << false;
    QTest::newRow("same as input, stripped") << "same" << true;
    QTest::newRow("PNG, metadata kept") << "PNG" << false;
}

// The size the preview gives is that of the file the run writes.
void TestPreview::encodedSizeIsTheWrittenFiles()
{
    QFETCH(QString, format);
    QFETCH(bool, strip);
    const QString input = photoset::writePhotos(scratch->filePath(QStringLiteral("camera")), 2, QSize(300, 200)).last();
    JobSettings settings;
    settings.set(option::format, format);
    settings.set(option::metadata, QString::fromLatin1((strip ? presets::removeMetadata : presets::keepMetadata).key));
    InputOutcome outcome;
    const QImage result = applyChain(loadImage(input, outcome), settings, outcome);
    const QString output = scratch->filePath(QStringLiteral("written"));
    writeOutput(result, input, output, settings, outcome);
    QVERIFY2(!outcome.failed(), qPrintable(outcome.reason));
    QCOMPARE(encodedSize(result, input, settings), QFileInfo(output).size());
}

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
