#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace t406 {

/// The program's version record: what a Windows program keeps in its version resource,
/// carried here as plain data in the program itself.
struct VersionRecord {
  std::array<std::uint16_t, 4> fileVersion{};     ///< fixed file information, high part first
  std::array<std::uint16_t, 4> productVersion{};  ///< fixed product information
  std::uint16_t language = 0;                     ///< 0x0405: Czech
  std::uint16_t codePage = 0;                     ///< 1250: central European
  const char* fileVersionText = "";               ///< the FileVersion text field
  const char* productVersionText = "";            ///< the ProductVersion text field
};

/// The record this program carries, made from the project version at build time.
std::optional<VersionRecord> ProgramVersionRecord();

/// The file version as four 16-bit numbers, or none when there is no record.
std::optional<std::array<std::uint16_t, 4>> FileVersionNumbers(const std::optional<VersionRecord>& record);

/// The first three numbers of the file version joined by dots, or "??.??.??.??".
QString GetVersionText(const std::optional<VersionRecord>& record);

/// The window caption: "Tolvan T406-8B        version: " followed by GetVersionText.
QString VersionCaption(const std::optional<VersionRecord>& record);

}  // namespace t406
