// The program's version record, made from the project version in T406Version.h.
#include "T406Version.h"
#include "VersionRecord.h"

namespace t406 {

std::optional<VersionRecord> ProgramVersionRecord() {
  VersionRecord record;
  record.fileVersion = {version::kMajor, version::kMinor, version::kPatch, version::kBuild};
  record.productVersion = record.fileVersion;
  record.language = 0x0405;
  record.codePage = 1250;
  record.fileVersionText = version::kRecord;
  record.productVersionText = "1.0.0.0";
  return record;
}

}  // namespace t406
