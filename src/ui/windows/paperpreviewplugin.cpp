// The plugin that holds the paper style preview (see paperpreviewfactory.h).

#include <QObject>

#include "windows/paperpreviewfactory.h"
#include "windows/paperstylepreview.h"

class PaperStylePlugin : public QObject, public PaperPreviewFactory {
    Q_OBJECT
    // The same text as QM_PAPER_PREVIEW_FACTORY_IID.
    Q_PLUGIN_METADATA(IID "org.quiltmark.Quiltmark.PaperPreviewFactory/1")
    Q_INTERFACES(PaperPreviewFactory)

  public:
    PaperPreviewWindow createPreview(QWidget& editor, std::function<QString()> chosenStyle,
                                     const QString& paperHost) override {
        auto* preview = new PaperStylePreview(editor, std::move(chosenStyle), paperHost);
        return {preview, preview};
    }
};

#include "paperpreviewplugin.moc"
