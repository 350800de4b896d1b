#pragma once

// The data bases of the polygon builders: the input data base whose lines are picked, opened
// for reading only, and the new output data base that receives the features.

#include <optional>
#include <string_view>

#include "map/console/yes_no.h"
#include "map/database/map_data_base.h"
#include "platform/host.h"

namespace orv::polygon {

/// Asks for the input data base ("ENTER INPUT DATA BASE NAME: ") until one opens. A name whose
/// NAME.NDX does not open shows that and waits for a key; a data base whose files contradict
/// themselves is named with the reason. The units are asked for when the header has no letter,
/// and are not written back. std::nullopt when the name is empty: the program ends.
std::optional<database::MapDataBase> AskInputDataBase(const platform::Console& console);

/// The question before an existing output data base is replaced.
inline constexpr console::YesNoQuestion kPolysOverwrite = console::kContinueCapitalsQuestion;
inline constexpr console::YesNoQuestion kPolydOverwrite = console::kContinueQuestion;

/// Asks for the output data base ("ENTER OUTPUT DATA BASE NAME: ") and creates it with the
/// units, title and corners of `input`, no entries and last point record 5. A name that names
/// the input is refused: replacing it would destroy the lines being picked. An existing data
/// base is replaced only after three beeps, the warning and the answer "Y" to `question`; any
/// other answer asks for the name again. std::nullopt when the name is empty.
std::optional<database::MapDataBase> AskOutputDataBase(const platform::Console& console,
                                                       database::MapDataBase& input,
                                                       const console::YesNoQuestion& question);

}  // namespace orv::polygon
