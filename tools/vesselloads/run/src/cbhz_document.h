#pragma once
// The pieces of the ship-load documents.

class CRTF;

namespace vesselloads {

class CChuanBoHeZaiData;
class CChuanBoHeZaiJiSuan;
class CChuanBoHeZaiResult;
class CPDQW_CBHZ;
struct ShipLevelValues;

// "一、计算条件" with the level, current, wind and ship tables.
void WriteConditions(CRTF* writer, CChuanBoHeZaiData& data);
// The head line of a ship's brief table, and one line per level.
void WriteBriefHead(CRTF* writer);
// (the level's largest energy per pier or per fender group).
void WriteBriefLine(CRTF* writer, const ShipLevelValues& values);
// The detailed text of one ship (0-based) at one level.
void WriteDetailedLevel(CRTF* writer, const CPDQW_CBHZ& block, int ship, const ShipLevelValues& values);
// The final values after the last ship.
void WriteClosingLines(CRTF* writer, const CChuanBoHeZaiData& data, const CChuanBoHeZaiResult* result, double Nmax,
                       double Fjmax, double E0max, double Ewmax);
// The summary document of the records the last brief or detailed
// document left.
void WriteSummary(CRTF* writer, const CChuanBoHeZaiData& data, const CChuanBoHeZaiJiSuan& calc);

}  // namespace vesselloads
