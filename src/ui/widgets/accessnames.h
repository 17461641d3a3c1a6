#pragma once

class QLabel;
class QString;
class QWidget;

// Names `field` for screen readers after the label in front of it: the label
// becomes its buddy (the "labelled by" relation) and its accessible name is the
// label's text without the trailing colon. Nothing changes on screen.
// A combo box's text field and list get the name too.
void NameFromLabel(QLabel* label, QWidget* field);

// Names a field that has no label of its own.
void NameField(QWidget* field, const QString& name);

// Makes the program's windows that are plain widgets (the main window, the
// pop-ups) windows to screen readers, rather than nameless parts of something
// else. Once is enough; later calls do nothing.
void InstallWindowAccessibility();
