# Turns the banner picture into the list of bytes that src/ui/banner.cpp includes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS assets/banner.jpg)
file(READ assets/banner.jpg banner_hex HEX)
string(REGEX REPLACE "(..)" "0x\\1," banner_bytes "${banner_hex}")
file(CONFIGURE OUTPUT generated/banner_bytes.inc CONTENT "${banner_bytes}\n")
