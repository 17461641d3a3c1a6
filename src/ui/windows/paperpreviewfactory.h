#pragma once

// Where the program and the plugin that holds the paper style preview
// (paperpreview.so) meet: what the loader (paperpreviewloader.h) asks of the
// plugin (paperpreviewplugin.cpp). The preview is the program's only user of Qt
// WebEngine; kept in a plugin that is loaded on the first page request, the web
// engine's libraries are not mapped into a program whose user never looks at a
// paper style.

#include <QString>
#include <QtPlugin>
#include <functional>

#include "windows/paperpreview.h"

class QWidget;

// A preview window and the same object as the letter editor uses it.
struct PaperPreviewWindow {
    QWidget* window = nullptr;
    PaperPreview* preview = nullptr;
};

class PaperPreviewFactory {
  public:
    virtual ~PaperPreviewFactory() = default;
    // Makes the hidden preview window of the letter editor `editor`: a child of
    // it, deleted with it. `chosenStyle` gives the two digits of the style chosen
    // in the editor, or nothing while the choice is not a valid style;
    // `paperHost` is the host (and optional port) of the paper-image service,
    // empty when the build has none.
    virtual PaperPreviewWindow createPreview(QWidget& editor, std::function<QString()> chosenStyle,
                                             const QString& paperHost) = 0;
};

// Changes whenever the interface above does: a plugin of another version is
// then refused instead of called.
#define QM_PAPER_PREVIEW_FACTORY_IID "org.quiltmark.Quiltmark.PaperPreviewFactory/1"
Q_DECLARE_INTERFACE(PaperPreviewFactory, QM_PAPER_PREVIEW_FACTORY_IID)
