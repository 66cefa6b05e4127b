#pragma once
// Visibility of the stand-in host's symbols.
#define HOST_API __attribute__((visibility("default")))
