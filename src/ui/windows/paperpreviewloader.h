#pragma once

// The letter editor's paper style preview as the program gives it: the preview
// itself is made by the plugin that holds it (paperpreviewfactory.h), loaded on the
// first request. When no plugin can be loaded (a broken install), the preview
// window says so instead; a build without the preview has no plugin to look for,
// and the editor offers none.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "windows/paperpreview.h"

class QWidget;

class PaperPreviewLoader : public QObject, public PaperPreview {
    Q_OBJECT
  public:
    // The loader belongs to the letter editor `editor`, as the window it makes
    // does. `chosenStyle` and `paperHost` are handed to the plugin (see
    // PaperPreviewFactory); `pluginFiles` are the places it may be, tried in turn.
    PaperPreviewLoader(QWidget& editor, std::function<QString()> chosenStyle,
                       const QString& paperHost, QStringList pluginFiles);

    // Where a program in `programFolder` looks for the plugin: where it is
    // installed (relative to the program, so an install can be moved), then
    // beside the program, where a build tree has it. None in a build without the
    // preview.
    static QStringList PluginFilesFor(const QString& programFolder);

    // The preview window once the first request made it: the plugin's, or the
    // one that says the plugin is missing. Null before.
    QWidget* window() const { return window_; }
    // Why the plugin could not be loaded; empty when it was, or before the first
    // request.
    QString loadError() const { return error_; }

    // PaperPreview. Without `pluginFiles` to try (a build without the preview)
    // or without a paper host there is nothing to preview: the plugin, and the
    // web engine with it, is never loaded, and unavailableReason() says why.
    void showPreview() override;
    void hidePreview() override;
    void loadPaperStyle(const QString& digits) override;
    QString unavailableReason() const override;

  private:
    void makeWindow();

    QWidget& editor_;
    std::function<QString()> chosenStyle_;
    QString host_;
    QStringList pluginFiles_;
    QPointer<QWidget> window_;
    PaperPreview* preview_ = nullptr;  // the same object as window_
    bool loadQueued_ = false;
    QString pending_;  // paper style asked for before the window was made
    QString error_;
};
