/*
 * Maps a raw type tag to a readable name.
 */
#include "engine/store/ValueType.h"

namespace engine {

const char* ValueTypeName(int tag) {
  // A tag with no enumerator, such as 9, matches no case and reaches the final return.
  switch (static_cast<ValueType>(tag)) {
    case ValueType::Bool:
      return "bool";
    case ValueType::Int:
      return "int";
    case ValueType::Float:
      return "float";
    case ValueType::Double:
      return "double";
    case ValueType::String:
      return "string";
    case ValueType::DateTime:
      return "date-time";
    case ValueType::Json:
      return "json";
  }
  return "unknown type";
}

}  // namespace engine
