#pragma once

// File names between the system and Qt's texts. A name on disk is any string of
// bytes; Qt decodes it as UTF-8 and turns every byte that is no valid UTF-8 into
// U+FFFD, so "caf\xe9.dat" (Latin-1) would come back as a name that does not exist.
// Here each such byte is kept as the lone code unit U+DC00 + byte instead, which
// no valid text holds, and turned back into that byte on the way out.

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string_view>

namespace qmpic {

// A file name from the system as text that turns back into the same bytes.
QString DecodeFileName(std::string_view bytes);

// The bytes of a file name given as text (from DecodeFileName, a dialog, ...):
// every conversion of a text to a path goes through here.
std::filesystem::path ToPath(const QString& name);

// A path as text: DecodeFileName of its bytes.
QString FromPath(const std::filesystem::path& path);

// The program's arguments, each as DecodeFileName gives it.
QStringList DecodeArguments(int argc, const char* const* argv);

}  // namespace qmpic
