#pragma once
// The program's icon, drawn from picture files of fixed sizes that are read only when a size is
// asked for (Qt's own file icons decode every file when they are made, which the start would pay
// for an icon the window manager may never ask for).

#include <QIcon>
#include <QString>
#include <vector>

namespace kaldur {

struct IconFile {
  int Size;  // the picture's width and height
  QString Path;
};

// `files` from the smallest to the largest.
QIcon IconFromFiles(std::vector<IconFile> files);

// The editor's icon, 48 and 256 pixels.
QIcon EditorIcon();

}  // namespace kaldur
