#pragma once

// The name prompts that most programs share: a data base name, and the projection parameters
// file with its reading. Each program passes its wording and its rules as one of the constant
// variants below; the dialogue is the same routine for all.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "map/console/text_screen.h"
#include "platform/host.h"
#include "projection/parameters_file.h"
#include "projection/projection.h"
#include "text/keyboard_answer.h"

namespace orv::console {

// --- data base names ----------------------------------------------------------------------

/// The wording of a data base name prompt and of its refusals.
struct DataBaseNamePrompt {
  std::string_view prompt;
  /// After the prompt: text::kQuestionMark, or nothing.
  std::string_view mark = {};
  /// 0: the prompt is printed at the cursor. Else the row is blanked (78 columns) and the
  /// prompt printed at its column 1, every time it is asked.
  int promptRow = 0;
  text::AfterAnswer after = text::AfterAnswer::kNextLine;
  /// The lines shown for a name with a blank in it ("" is an empty line).
  std::span<const std::string_view> blankRefusal;
  /// 0: refusals are printed from the cursor on. Else from this row on, column 1.
  int refusalRow = 0;
  /// Beeps before a refusal.
  int refusalBeeps = 0;
};

namespace detail {
inline constexpr std::array<std::string_view, 2> kBlankWouldBeCreated{
    "ENTRY CONTAINS A BLANK. AN INVALID DOS FILENAME", "WOULD BE CREATED - PLEASE RE-ENTER"};
inline constexpr std::array<std::string_view, 2> kInvalidDosFilename{
    "ENTRY CONTAINS AN INVALID DOS FILENAME", "PLEASE RE-ENTER"};
inline constexpr std::array<std::string_view, 4> kUtilitiesBlank{
    "", "Your response contained a BLANK character.", "An invalid DOS FILENAME would be created.",
    "Please try again."};
}  // namespace detail

/// The main program's, used as it is by the screen editor and the rose diagrams: at row 25
/// with "? ", the cursor staying on the row, refusals at rows 22 and 23.
inline constexpr DataBaseNamePrompt kDataBaseNamePrompt{
    .prompt = "ENTER DATA BASE NAME: ",
    .mark = text::kQuestionMark,
    .promptRow = 25,
    .after = text::AfterAnswer::kSameRow,
    .blankRefusal = detail::kBlankWouldBeCreated,
    .refusalRow = 22};
/// The polygon builders' input data base.
inline constexpr DataBaseNamePrompt kPolygonInputNamePrompt{
    .prompt = "ENTER INPUT DATA BASE NAME: ", .blankRefusal = detail::kInvalidDosFilename};
/// The polygon builders' output data base.
inline constexpr DataBaseNamePrompt kPolygonOutputNamePrompt{
    .prompt = "ENTER OUTPUT DATA BASE NAME: ", .blankRefusal = detail::kBlankWouldBeCreated};
/// The data base utilities' output data base: two beeps and the four lines.
inline constexpr DataBaseNamePrompt kUtilitiesOutputNamePrompt{
    .prompt = "ENTER OUTPUT DATA BASE NAME:",
    .blankRefusal = detail::kUtilitiesBlank,
    .refusalBeeps = 2};

/// Asks for a data base name until the answer is empty or holds no blank (one string item:
/// blanks around it are removed, so only a blank inside it, or inside double quotes, is
/// refused). The name is returned as typed, without change of case; the empty name means that
/// the user cancels. An output named like one of `inputs` (the same NAME.NDX under DOS name
/// matching, whatever its spelling) would destroy that input: it is refused, naming it, with
/// the variant's beeps and in the place of its other refusals. Throws platform::InputEnded when
/// input ends.
std::string EnterDataBaseName(const platform::Console& console, const DataBaseNamePrompt& prompt,
                              std::span<const std::string> inputs = {});

/// Whether two data base names name the same NAME.NDX: the same host file, or the same path
/// when case is ignored.
bool SameDataBaseName(std::string_view a, std::string_view b);

// --- the projection parameters file --------------------------------------------------------

/// What the prompt offers when the answer is empty.
enum class ProjectionDefault : std::uint8_t {
  kLastFileRead,  ///< the last file read (the caller keeps it); at first the base name + ".PRJ"
  kLastAnswer,    ///< at first the base name + ".PRJ", then the answer typed before
  kBaseName,      ///< always the base name + ".PRJ"
};

/// Which part of the base name the default is made from.
enum class DefaultStem : std::uint8_t {
  kWholeName,
  kUpToFirstPoint,  ///< a file name without its extension; the whole name when it has none
};

/// What is shown when the named file does not open (or cannot be read).
struct OpenFailureText {
  std::string_view first;
  /// The first line is followed by the name as it was opened.
  bool namesFile = false;
  std::string_view second;
  bool waitsForKey = false;
};

inline constexpr OpenFailureText kProjectionOpenFailure{
    .first = "AN ERROR HAS OCCURRED OPENING PROJECTION PARAMETERS FILE",
    .second = "RETURNING TO ALLOW RE-ENTRY."};

/// One program's form of the projection parameters file prompt. The prompt shows
/// before + default + after + mark.
struct ProjectionPrompt {
  std::string_view before = "ENTER FILENAME OF PROJECTION PARAMETERS (";
  std::string_view after = ")";
  std::string_view mark = text::kQuestionMark;
  /// The answer (upper-cased) that abandons the prompt; empty: none does.
  std::string_view quitAnswer = {};
  ProjectionDefault defaultName = ProjectionDefault::kLastFileRead;
  DefaultStem stem = DefaultStem::kWholeName;
  /// Whether an empty answer's default is upper-cased like a typed answer.
  bool upperCaseDefault = true;
  /// The screen is cleared before the prompt, and the "*.PRJ" files listed with the prompt at
  /// row 25.
  bool clearsFirst = true;
  bool listsFiles = true;
  /// The screen is cleared once the file has been read.
  bool clearsAfter = true;
  OpenFailureText openFailure = kProjectionOpenFailure;
  /// The codes the program's build knows and its letter rule.
  projection::ProjectionFileRules rules = {};
};

/// The main program's, and the rose diagrams' (whose default is always the data base name:
/// it asks once a run).
inline constexpr ProjectionPrompt kMainProjectionPrompt{};
inline constexpr ProjectionPrompt kRoseProjectionPrompt{};
/// The screen editor's: an empty answer takes the default as the name was typed.
inline constexpr ProjectionPrompt kEditorProjectionPrompt{.upperCaseDefault = false};
/// The posting program's, from the posting control file name.
inline constexpr ProjectionPrompt kPostingProjectionPrompt{
    .before = "ENTER FILENAME OF PROJECTION PARAMETERS(",
    .after = "): ",
    .mark = {},
    .defaultName = ProjectionDefault::kBaseName,
    .stem = DefaultStem::kUpToFirstPoint,
    .openFailure = {.first = "AN ERROR HAS OCCURRED IN OPEN OF PROJECTION PARAMETERS FILE ",
                    .namesFile = true,
                    .second = "HIT ANY KEY TO RETRY",
                    .waitsForKey = true},
    .rules = projection::kFirstEightRules};
/// The data base utilities' measuring operation: in brackets, no way to quit.
inline constexpr ProjectionPrompt kMeasureProjectionPrompt{
    .before = "ENTER FILENAME OF PROJECTION PARAMETERS [",
    .after = "]",
    .defaultName = ProjectionDefault::kLastAnswer,
    .clearsFirst = false,
    .listsFiles = false,
    .clearsAfter = false,
    .rules = projection::kFirstEightRules};
/// The data base utilities' filter, snap and conversion operations: "Q" ends the operation.
inline constexpr ProjectionPrompt kUtilitiesProjectionPrompt{
    .quitAnswer = "Q",
    .defaultName = ProjectionDefault::kLastAnswer,
    .clearsFirst = false,
    .listsFiles = false,
    .clearsAfter = false,
    .rules = projection::kFirstEightRules};
/// The screen polygon builder's: "Q" ends the program; the screen is cleared for it, and no
/// files are listed.
inline constexpr ProjectionPrompt kPolysProjectionPrompt{
    .quitAnswer = "Q", .defaultName = ProjectionDefault::kBaseName, .listsFiles = false};
/// The digitizer polygon builder's: in brackets, "Q" ends the program, the screen left as it is.
inline constexpr ProjectionPrompt kBracketedPrompt{
    .before = "ENTER FILENAME OF PROJECTION PARAMETERS [",
    .after = "]",
    .quitAnswer = "Q",
    .defaultName = ProjectionDefault::kBaseName,
    .clearsFirst = false,
    .listsFiles = false,
    .clearsAfter = false};
/// The sample digitizing program's, from the output file name, with its own letter rule.
inline constexpr ProjectionPrompt kSampleProjectionPrompt{
    .defaultName = ProjectionDefault::kBaseName,
    .listsFiles = false,
    .rules = projection::kSampleRules};

/// The default a prompt offers for `baseName`: its stem and ".PRJ"; empty when the stem is.
std::string ProjectionFileDefault(const ProjectionPrompt& prompt, std::string_view baseName);

/// Asks for a projection parameters file until one is read: the prompt shows the default,
/// an empty answer takes it, the answer is upper-cased. A file that does not open shows the
/// variant's open failure; a file the reader refuses shows the reader's message at row 25
/// with a wait for a key (`wait`, or the keyboard), and the screen is cleared; either way the
/// prompt comes again. Returns the projection read, named by the answer and with no set-up in
/// force, or std::nullopt, with no file read, when the variant's quit answer is typed.
/// `baseName` is the data base (or control or output file) name the default is made from;
/// `lastFileName` is the file read last, which the kLastFileRead default offers. Throws
/// platform::InputEnded when input ends.
std::optional<projection::MapProjection> AskProjectionFile(const platform::Console& console,
                                                           const ProjectionPrompt& prompt,
                                                           std::string_view baseName,
                                                           std::string_view lastFileName,
                                                           const KeyWait& wait = {});

}  // namespace orv::console
