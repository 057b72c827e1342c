#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Bad data in an asset. The message reads "file: place: detail", where the place is the object
// path with the component and field ("/Level/Board (MeshPlate).size"), or is left out for faults
// of the file as a whole (missing, not JSON).
class AssetError : public std::runtime_error {
 public:
  AssetError(std::string file, std::string place, std::string detail);

  const std::string& file() const { return file_; }
  const std::string& place() const { return place_; }
  const std::string& detail() const { return detail_; }

 private:
  std::string file_;
  std::string place_;
  std::string detail_;
};

}  // namespace engine
