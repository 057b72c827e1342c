#pragma once

// Names in documents for the enumerations of the cameras and the scene behaviours.
class ServiceEnumNames {
 public:
  ServiceEnumNames() = delete;
  static void Register();
};
