/*
 * Turns the picture options into a PictureOptions value, and that value with a loaded picture into
 * quantised pixels. Parsing looks at the option texts alone, so values out of range are refused
 * without any picture at hand. Whether a frame meets the picture depends on the picture's size and
 * is checked only in QuantisePictureFile. That function first brings the picture to the size its
 * layout needs and then quantises it, with a fixed palette or an automatic one.
 */
#include "cli/picturecommands.h"

#include <QRegularExpression>

#include "cli/clisupport.h"
#include "pictureio/picturefile.h"
#include "pictureio/picturesource.h"

namespace qmcli {

namespace {

// Asks whether an option was written, not whether it changes anything: even "--palette auto"
// counts as given.
bool ColourOptionsGiven(const Invocation& in) {
    return in.options.isSet("palette") || in.options.isSet("dither") || in.options.isSet("layout");
}

bool FramingOptionsGiven(const Invocation& in) {
    return in.options.isSet("frame") || in.options.isSet("fit") || in.options.isSet("rotate") ||
           in.options.isSet("flip") || in.options.isSet("resample");
}

// The largest frame coordinate taken: far beyond any picture, and small enough
// that the averaging's sums stay exact.
constexpr int kMaxFrameValue = 1000000;

qm::Frame ParseFrame(const QString& value) {
    static const QRegularExpression form(
        QStringLiteral("^\\s*(-?\\d+)\\s*,\\s*(-?\\d+)\\s*,\\s*(-?\\d+)\\s*$"));
    const QRegularExpressionMatch match = form.match(value);
    // These start as false so that a text of the wrong form and a number too large for an int end
    // in the same refusal; "99999999999,0,5" has the right form but fails in toInt.
    bool ok[3] = {false, false, false};
    qm::Frame frame;
    if (match.hasMatch()) {
        frame.x = match.captured(1).toInt(&ok[0]);
        frame.y = match.captured(2).toInt(&ok[1]);
        frame.size = match.captured(3).toInt(&ok[2]);
    }
    if (!ok[0] || !ok[1] || !ok[2] || std::abs(frame.x) > kMaxFrameValue ||
        std::abs(frame.y) > kMaxFrameValue || frame.size > kMaxFrameValue)
        throw UsageError(QStringLiteral("--frame takes X,Y,SIZE, three whole numbers from -%1 to "
                                        "%1, not \"%2\"")
                             .arg(kMaxFrameValue)
                             .arg(value)
                             .toStdString());
    // "0,0,-5" is well formed and passes the check above, so a SIZE below 1 gets a message of its
    // own.
    if (frame.size < 1)
        throw UsageError(
            QStringLiteral("--frame %1: SIZE must be at least 1").arg(value).toStdString());
    return frame;
}

qm::Framing ParseFraming(const Invocation& in) {
    qm::Framing f;
    if (in.options.isSet("frame"))
        f.frame = ParseFrame(in.options.value("frame"));
    if (in.options.isSet("fit")) {
        // Relies on --frame having been parsed just above. It comes before the value is looked at,
        // so --frame is refused even beside "--fit fill".
        if (f.frame)
            throw UsageError("--frame and --fit cannot be given together");
        const QString value = in.options.value("fit").toLower();
        // "fill" is accepted but sets nothing, which leaves the default of qm::Framing in place.
        if (value == QLatin1String("whole"))
            f.fit = qm::Fit::Whole;
        else if (value != QLatin1String("fill"))
            throw UsageError(QStringLiteral("--fit takes fill or whole, not \"%1\"")
                                 .arg(in.options.value("fit"))
                                 .toStdString());
    }
    // Turns are counted in quarters to the right, so "left" is stored as 3.
    if (in.options.isSet("rotate")) {
        const QString value = in.options.value("rotate").toLower();
        if (value == QLatin1String("right"))
            f.orientation.quarterTurns = 1;
        else if (value == QLatin1String("180"))
            f.orientation.quarterTurns = 2;
        else if (value == QLatin1String("left"))
            f.orientation.quarterTurns = 3;
        else
            throw UsageError(QStringLiteral("--rotate takes left, right or 180, not \"%1\"")
                                 .arg(in.options.value("rotate"))
                                 .toStdString());
    }
    // The turn and the mirroring are stored separately, so the order of --rotate and --flip on the
    // command line has no effect here, unlike in the edit command.
    f.orientation.mirrored = in.options.isSet("flip");
    // Without --resample the field stays empty, and QuantisePictureFile treats that differently
    // from a method that was named.
    if (in.options.isSet("resample")) {
        const QString value = in.options.value("resample").toLower();
        if (value == QLatin1String("smooth"))
            f.resampling = qm::Resampling::Smooth;
        else if (value == QLatin1String("pixel"))
            f.resampling = qm::Resampling::PixelArt;
        else
            throw UsageError(QStringLiteral("--resample takes smooth or pixel, not \"%1\"")
                                 .arg(in.options.value("resample"))
                                 .toStdString());
    }
    return f;
}

}  // namespace

void RefusePictureOptions(const Invocation& in) {
    if (ColourOptionsGiven(in))
        throw UsageError("--palette, --dither and --layout apply to pictures only");
    if (FramingOptionsGiven(in))
        throw UsageError("--frame, --fit, --rotate, --flip and --resample apply to pictures only");
}

PictureOptions ParsePictureOptions(const Invocation& in) {
    PictureOptions o;
    if (in.options.isSet("palette")) {
        const QString value = in.options.value("palette");
        // "auto" leaves the palette at 0, the mark for automatic. A typed "0" is refused, because
        // the range starts at 1.
        if (value.compare(QLatin1String("auto"), Qt::CaseInsensitive) != 0) {
            bool ok = false;
            o.palette = value.toInt(&ok, 10);
            if (!ok || o.palette < 1 || o.palette > 16)
                throw UsageError(
                    QStringLiteral(
                        "--palette takes auto or a whole number from 1 to 16, not \"%1\"")
                        .arg(value)
                        .toStdString());
        }
    }
    if (in.options.isSet("dither")) {
        const QString value = in.options.value("dither").toLower();
        if (value == QLatin1String("fs"))
            o.dithering = qm::Dithering::FloydSteinberg;
        else if (value != QLatin1String("none"))
            throw UsageError(QStringLiteral("--dither takes none or fs, not \"%1\"")
                                 .arg(in.options.value("dither"))
                                 .toStdString());
    }
    if (in.options.isSet("layout")) {
        const QString value = in.options.value("layout").toLower();
        // Set for "all" too: that is also the default value of `layout`, and only this flag lets a
        // written choice override what the picture itself suggests.
        o.layoutGiven = true;
        if (value == QLatin1String("grid"))
            o.layout = qm::PictureLayout::Grid;
        else if (value != QLatin1String("all"))
            throw UsageError(QStringLiteral("--layout takes all or grid, not \"%1\"")
                                 .arg(in.options.value("layout"))
                                 .toStdString());
    }
    o.framing = ParseFraming(in);
    return o;
}

qmpic::LoadedPicture ReadPictureFile(const QString& path) {
    return qmpic::LoadPicture(ToPath(path));
}

qm::Quantised QuantisePictureFile(const qmpic::LoadedPicture& loaded, const PictureOptions& options,
                                  int preferred) {
    qm::RgbaPicture framed;
    // Naming a resampling method is enough to leave this path, even when the rest of the framing
    // is the default.
    if (options.framing.isDefault() && !options.framing.resampling) {
        framed = loaded.forLayout(options.layoutGiven ? options.layout : loaded.defaultLayout());
    } else {
        const qmpic::PictureSource& source = *loaded.source;
        const qm::Orientation turned = options.framing.orientation;
        const qm::Frame frame = source.frameOf(options.framing);
        // The frame is compared with the picture as turned: a 100 x 60 picture is 60 x 100 after a
        // quarter turn. The message gives those turned measures and says so.
        if (!qm::Overlaps(frame, source.width(turned), source.height(turned)))
            throw UsageError(
                QStringLiteral("--frame %1,%2,%3 lies wholly outside the picture, which is %4 x "
                               "%5 pixels%6")
                    .arg(frame.x)
                    .arg(frame.y)
                    .arg(frame.size)
                    .arg(source.width(turned))
                    .arg(source.height(turned))
                    .arg(turned == qm::Orientation{} ? QString() : QStringLiteral(" once turned"))
                    .toStdString());
        // A written --layout wins. Otherwise the picture decides: a block drawing at 64 gets the
        // grid, anything else the same design in all sections.
        const qm::PictureLayout layout = options.layoutGiven ? options.layout
                                         : source.isBlockDrawing(options.framing, 64)
                                             ? qm::PictureLayout::Grid
                                             : qm::PictureLayout::AllSections;
        // A side of 64 gives 4096 pixels, enough for four sections of 32 x 32; a side of 32 gives
        // the 1024 of one section.
        framed =
            source.framed(options.framing, layout == qm::PictureLayout::Grid ? 64 : 32).picture;
    }
    // `preferred` matters only here; a palette chosen by number ignores it.
    if (options.palette == 0)
        return qm::QuantiseAutomatic(framed, options.dithering, preferred);
    return qm::QuantisePicture(framed, options.palette, options.dithering);
}

// Shows the palette held in the result, so an automatic choice appears as its number. The error is
// rounded to two decimals, 3.416 becoming "3.42", with a point in every locale because the
// placeholder has no L.
QString QualityText(const qm::Quantised& result) {
    return QStringLiteral("palette %1, mean CIEDE2000 %2")
        .arg(result.palette)
        .arg(result.meanError(), 0, 'f', 2);
}

}  // namespace qmcli
