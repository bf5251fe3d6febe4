# Where an install puts things. Included before any target is made, so that
# the run paths and the strip step below see the final folders.

# Libraries go to the multiarch folder, lib/<triplet>, under any prefix:
# Debian's loader and pkg-config search /usr/local/lib/<triplet> as well, and
# find_package looks there under every prefix. GNUInstallDirs alone would do
# it only for the prefix /usr.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT DEFINED CMAKE_INSTALL_LIBDIR)
  set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH "Object code libraries")
endif()
include(GNUInstallDirs)

# A Release install strips what it installs, as `cmake --install --strip`
# would; other configurations keep their debug information. This has to run
# before the first install rule, for every component alike.
install(CODE [[
  if(CMAKE_INSTALL_CONFIG_NAME STREQUAL "Release")
    set(CMAKE_INSTALL_DO_STRIP TRUE)
  endif()
]] ALL_COMPONENTS)
