#pragma once
// The main window's fixed texts that the code puts together: the title after a load, the open
// dialog's filters and the program's own messages. The start caption lives in the window layout.

#include <QString>
#include <array>
#include <string_view>

#include "model/file_kind.h"

namespace kaldur {

struct TitlePrefix {
  FileKind Kind;
  const char* Prefix;
};

inline constexpr std::array<TitlePrefix, 2> kTitlePrefixes{{
    {FileKind::Save, "Kaldur 存档 & 剧本 修改器 V0.9.8f3--Morvent--Tessaly  当前存档："},
    {FileKind::Scenario, "Kaldur 存档 & 剧本 修改器 V0.9.8f3--Morvent--Tessaly  当前剧本："},
}};

// The title after reading `fileName`: its kind's prefix and the bare name (after the last "/"
// or "\"). Empty for the kind None, whose files are never read.
QString TitleAfterLoad(FileKind kind, std::string_view fileName);

struct OpenFilter {
  const char* Label;
  const char* Pattern;  // matched case-sensitively, as the game spells its file names
};

inline constexpr std::array<OpenFilter, 2> kOpenFilters{{
    {"Kaldur存档文件", "Save???.kaldur"},
    {"Kaldur剧本文件", "Sce???.kaldur"},
}};

// The filters in the form a Qt file dialog takes: "Label (Pattern)".
QStringList OpenDialogNameFilters();

inline constexpr const char* kOpenDialogCaption = "打开存档或剧本";
inline constexpr const char* kCharTableMissing =
    "无法载入程序内置的字符对照表，姓名将无法正确显示。程序即将退出。";
inline constexpr const char* kSettingsNotWritten = "无法创建配置文件";
inline constexpr const char* kNoInstallDir = "无法定位安装路径,可能无法显示头像!";
// The settings file names a folder without the portrait archives; the folder follows.
inline constexpr const char* kNoArchivesInSettingsDir = "安装目录中找不到头像文件：";
inline constexpr const char* kChangedFileQuestion =
    "“%1”：文件已被其他程序修改。\n"
    "覆盖：先把磁盘上现在的文件备份为 .bak，再写入本程序的修改。\n"
    "重新载入：读入磁盘上的文件，放弃本程序未保存的修改。";
inline constexpr const char* kUnsavedChangesQuestion = "“%1”有尚未保存的修改。要先保存吗？";

}  // namespace kaldur
