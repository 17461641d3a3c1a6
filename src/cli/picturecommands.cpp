#include "cli/picturecommands.h"

#include "cli/clisupport.h"
#include "pictureio/picturefile.h"

namespace qmcli {

bool PictureOptionsGiven(const Invocation& in) {
    return in.options.isSet("palette") || in.options.isSet("dither") || in.options.isSet("layout");
}

PictureOptions ParsePictureOptions(const Invocation& in) {
    PictureOptions o;
    if (in.options.isSet("palette")) {
        const QString value = in.options.value("palette");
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
        o.layoutGiven = true;
        if (value == QLatin1String("grid"))
            o.layout = qm::PictureLayout::Grid;
        else if (value != QLatin1String("all"))
            throw UsageError(QStringLiteral("--layout takes all or grid, not \"%1\"")
                                 .arg(in.options.value("layout"))
                                 .toStdString());
    }
    return o;
}

qmpic::LoadedPicture ReadPictureFile(const QString& path) {
    return qmpic::LoadPicture(ToPath(path));
}

qm::Quantised QuantisePictureFile(const qmpic::LoadedPicture& loaded, const PictureOptions& options,
                                  int preferred) {
    const qm::RgbaPicture& picture =
        loaded.forLayout(options.layoutGiven ? options.layout : loaded.defaultLayout());
    if (options.palette == 0)
        return qm::QuantiseAutomatic(picture, options.dithering, preferred);
    return qm::QuantisePicture(picture, options.palette, options.dithering);
}

QString QualityText(const qm::Quantised& result) {
    return QStringLiteral("palette %1, mean CIEDE2000 %2")
        .arg(result.palette)
        .arg(result.meanError(), 0, 'f', 2);
}

}  // namespace qmcli
