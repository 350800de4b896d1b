/*
 * Follows the instructions written to a plotter and builds the replies it would send. Scan passes
 * each byte to Take, a state machine whose state outlasts the call, so an instruction may be split
 * between writes. When an instruction ends, Execute updates the pen, the modes or the digitized
 * point, or puts a reply in answers_, which Peek and Get read byte by byte.
 */
#include "platform/plotter_answers.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace orv::platform {
namespace {

constexpr char kEscape = '\x1b';
constexpr char kEndOfText = '\x03';

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

/// The numbers of an instruction's parameters, separated by commas or blanks.
std::vector<double> Numbers(std::string_view text) {
  std::vector<double> numbers;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    // The plus sign is skipped with the separators because from_chars refuses it: "+100,-5" gives
    // 100 and -5.
    if (*p == ',' || *p == ' ' || *p == '\r' || *p == '\n' || *p == '\t' || *p == '+') {
      ++p;
      continue;
    }
    double value = 0;
    const auto [next, error] = std::from_chars(p, end, value);
    if (error != std::errc{})
      break;
    numbers.push_back(value);
    p = next;
  }
  return numbers;
}

int Round(double v) {
  return static_cast<int>(std::lround(v));
}

std::string PointAnswer(PlotterPoint point, bool down) {
  return std::to_string(point.x) + "," + std::to_string(point.y) + "," + (down ? "1" : "0");
}

}  // namespace

void PlotterQueryAnswers::Scan(std::string_view bytes) {
  for (char c : bytes)
    Take(c);
}

void PlotterQueryAnswers::Take(char c) {
  switch (state_) {
    case State::kBetween:
      if (c == kEscape) {
        state_ = State::kEscape;
      } else if (IsLetter(c)) {
        mnemonic_.assign(1, Upper(c));
        state_ = State::kMnemonic;
      }
      return;
    case State::kMnemonic:
      // One letter alone is no instruction; it is dropped and this byte is looked at afresh.
      if (!IsLetter(c)) {
        state_ = State::kBetween;
        Take(c);
        return;
      }
      mnemonic_ += Upper(c);
      parameters_.clear();
      if (mnemonic_ == "LB") {
        state_ = State::kLabel;
      } else if (mnemonic_ == "DT") {
        state_ = State::kTerminatorChoice;
      } else {
        state_ = State::kParameters;
      }
      return;
    case State::kParameters:
      // The next instruction may begin without a semicolon: in "PA100,200PD;" the second P ends PA
      // and is then taken again as the first letter of PD.
      if (c == ';' || c == kEscape || IsLetter(c)) {
        Execute();
        state_ = State::kBetween;
        if (c != ';')
          Take(c);
      } else {
        parameters_ += c;
      }
      return;
    case State::kTerminatorChoice:
      // A semicolon right after DT restores the default; any other byte becomes the terminator.
      labelTerminator_ = (c == ';') ? kEndOfText : c;
      state_ = (c == ';') ? State::kBetween : State::kParameters;
      mnemonic_.clear();  // nothing to execute at its ";"
      return;
    case State::kLabel:
      if (c == labelTerminator_)
        state_ = State::kBetween;
      return;
    case State::kEscape:
      state_ = (c == '.') ? State::kEscapeDot : State::kBetween;
      return;
    case State::kEscapeDot:
      state_ = State::kBetween;
      if (c == 'L') {
        Answer(std::to_string(kStandInFreeBuffer));
      } else if (c == '@' || c == 'H' || c == 'I' || c == 'M' || c == 'N' || c == 'T') {
        state_ = State::kEscapeParameters;  // set-up sequences end with ":"
      }
      return;
    case State::kEscapeParameters:
      if (c == ':')
        state_ = State::kBetween;
      return;
  }
}

void PlotterQueryAnswers::Execute() {
  if (mnemonic_ == "PA" || mnemonic_ == "PR") {
    // The mode stays set, so coordinates given later with PU or PD are relative after PR.
    relative_ = mnemonic_ == "PR";
    Move();
  } else if (mnemonic_ == "PU" || mnemonic_ == "PD") {
    penDown_ = mnemonic_ == "PD";
    Move();
  } else if (mnemonic_ == "IN") {
    penDown_ = false;
    relative_ = false;
    labelTerminator_ = kEndOfText;
  } else if (mnemonic_ == "DF") {
    labelTerminator_ = kEndOfText;
  } else if (mnemonic_ == "DP") {
    // The point is fixed now, so moves between DP and OD do not change the answer. The pen state
    // is the current one even for a queued sighting.
    if (sightings_.empty()) {
      digitized_ = penPosition();
    } else {
      digitized_ = sightings_.front();
      sightings_.pop_front();
    }
    digitizedDown_ = penDown_;
  } else if (mnemonic_ == "OD") {
    Answer(PointAnswer(digitized_, digitizedDown_));
  } else if (mnemonic_ == "OA") {
    Answer(PointAnswer(penPosition(), penDown_));
  } else if (mnemonic_ == "OP") {
    Answer(std::to_string(sheet_.p1.x) + "," + std::to_string(sheet_.p1.y) + "," +
           std::to_string(sheet_.p2.x) + "," + std::to_string(sheet_.p2.y));
  }
}

void PlotterQueryAnswers::Move() {
  const std::vector<double> numbers = Numbers(parameters_);
  // In relative mode each pair starts from the one before: from 100,100 the parameters 10,0,0,5
  // lead to 110,105. A last number without a partner is ignored.
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
    x_ = relative_ ? x_ + numbers[i] : numbers[i];
    y_ = relative_ ? y_ + numbers[i + 1] : numbers[i + 1];
  }
}

void PlotterQueryAnswers::Answer(const std::string& text) {
  // Once everything has been read the buffer starts over, so it does not grow with each query.
  if (next_ == answers_.size()) {
    answers_.clear();
    next_ = 0;
  }
  answers_ += text;
  answers_ += '\r';
}

int PlotterQueryAnswers::Peek() const {
  return next_ < answers_.size() ? static_cast<unsigned char>(answers_[next_]) : -1;
}

int PlotterQueryAnswers::Get() {
  const int c = Peek();
  if (c >= 0)
    ++next_;
  return c;
}

PlotterPoint PlotterQueryAnswers::penPosition() const {
  // Rounding only here lets the fractions of relative moves add up: two of 0.5 make 1.
  return {Round(x_), Round(y_)};
}

}  // namespace orv::platform
