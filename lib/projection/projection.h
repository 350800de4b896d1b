#pragma once

// Forward and inverse transformation of geodetic positions for the thirteen projection codes.
//
// Projector::Forward and Projector::Inverse are the system's `TransformCoordinates`, its jobs 1
// and 2: the one entry through which every program projects.
//
// A ProjectionSetup holds the constants of one projection, computed once from its parameters.
// A Projector is what a program keeps between calls: the set-up in force and the code it was
// made for (the "last code"); it computes a new set-up only when a call brings another code, or
// after Reset(), so a caller that reads a new .PRJ file resets it.
//
// Every failure is a ProjectionError carrying its error number and message: parameters refused
// by a set-up, a point that cannot be projected, a latitude solver that does not converge, an
// unknown code, and any input or result that is not a finite number. The library prints
// nothing; the dialogue shows the message and abandons the point.
//
// Accuracy: inside each projection's normal area the formulas agree with exact implementations
// to 5 cm on the ground (Van der Grinten: 1 m), and an inverse returns the forward's input to
// 1e-7 degree (Equidistant Conic: 3e-7 degree).

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "projection/core.h"
#include "projection/formulas.h"

namespace orv::projection {

/// The constants of one projection.
class ProjectionSetup {
 public:
  /// Computes the set-up of parameters.code from parameters.values. Throws ProjectionError when
  /// the code is unknown or the parameters are refused.
  explicit ProjectionSetup(const ProjectionParameters& parameters);

  int code() const { return code_; }
  /// Degrees to plane coordinates.
  PlanePoint Forward(GeoPoint point) const;
  /// Plane coordinates to degrees.
  GeoPoint Inverse(PlanePoint point) const;

 private:
  using Formulas =
      std::variant<TransverseMercator, AlbersEqualArea, LambertConformalConic, Mercator, Polyconic,
                   ObliqueMercator, EquidistantConic, VanDerGrinten, Azimuthal>;
  static Formulas Make(const ProjectionParameters& parameters);

  int code_;
  Formulas formulas_;
};

/// The set-up a program holds, remade only when the code changes.
class Projector {
 public:
  /// Degrees to plane coordinates with the parameters' projection.
  PlanePoint Forward(const ProjectionParameters& parameters, GeoPoint point) {
    return SetupFor(parameters).Forward(point);
  }
  /// Plane coordinates to degrees.
  GeoPoint Inverse(const ProjectionParameters& parameters, PlanePoint point) {
    return SetupFor(parameters).Inverse(point);
  }

  /// The set-up for parameters.code: the one in force when it was made for that code (even if
  /// the other parameters have changed since), else a new one. A set-up that fails leaves
  /// none in force, so that the next call tries again.
  const ProjectionSetup& SetupFor(const ProjectionParameters& parameters);

  /// The code whose set-up is in force, 0 when none is.
  int lastCode() const { return setup_ ? setup_->code() : 0; }
  /// Forgets the set-up; the next call computes it again.
  void Reset() { setup_.reset(); }

 private:
  std::optional<ProjectionSetup> setup_;
};

/// A map's projection as a program holds it: the .PRJ file it was read from, its parameters,
/// and the set-up that projects with them. A new value starts with no set-up in force, so
/// that nothing computed for an earlier file is used for this one.
struct MapProjection {
  std::string fileName;  ///< as the user gave it, upper-cased
  ProjectionParameters parameters;
  Projector projector;

  /// Degrees to plane coordinates.
  PlanePoint Forward(GeoPoint point) { return projector.Forward(parameters, point); }
  /// Plane coordinates to degrees.
  GeoPoint Inverse(PlanePoint point) { return projector.Inverse(parameters, point); }
};

}  // namespace orv::projection
