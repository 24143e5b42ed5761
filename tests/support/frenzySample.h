#pragma once

#include <array>
#include <string>

namespace glyphspin::test {

/// A puzzle for both Frenzy modes: every answer lies on a straight line, and STRANGE weaves.
inline const std::string frenzySample = R"(<puzzle>
  <Width v="6"/> <Height v="6"/>
  <Grid v="HCNIKS,SHONET,AETIRA,URRANM,QEEGEP,SHOULD"/>
  <MagicClue v="Odds and Ends"/> <MagicWords v="GEE,SKIN,STAMP,SQUASH"/>
  <Answers>
    <l a="ARE,GEE,NET,NOT,PEG,RAN,TEA"/> <l a="COIN,GAIN,HERE,INCH,RITE,SKIN"/>
    <l a="DEATH,HEART,SHONE,STAMP"/> <l a="KERNEL,SERIES,SHOULD,SQUASH"/>
  </Answers>
</puzzle>)";

/// With the double NET and TEN, these leave two slots of six letters open, and squares unused in the first
/// column and the last row.
inline constexpr std::array shortSampleWords{"GEE",  "PEG",  "RAN",   "COIN",  "GAIN",
                                             "HERE", "SKIN", "DEATH", "HEART", "STAMP"};

}  // namespace glyphspin::test
