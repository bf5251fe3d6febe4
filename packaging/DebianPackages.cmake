# Debian packages, one per install component:
#   tasquel-runtime -> libtasquel1      libTasquel.so.1, the ODBC driver registration
#   tasquel-dev     -> libtasquel-dev   headers, CMake package, pkg-config file
#   pendrix-runtime -> libpendrix10     libPendrix.so.10
#   pendrix-dev     -> libpendrix-dev   headers, CMake package, pkg-config file
#   tool            -> tasquel          the command, tasquel-register, man page, completion and examples
#   designer        -> libpendrix-designer  the Qt Designer plugin for cdg
#   automationclient-runtime -> libautomation-client1   libAutomationClient.so.1
#   automationclient-dev     -> libautomation-client-dev  headers, CMake package, pkg-config file
#   orvelin         -> orvelin          the start-up program, its workbook and spreadsheet adapter
# Each library is a package of its own, named after its SONAME, so that a
# program using only the dialogs does not pull in ODBC.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tasquel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tasquel maintainers <maintainers@tasquel.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The tool and the plugin need libraries of sibling packages, which the
# component dependencies below name; dpkg-shlibdeps finds them in the build.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR})
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# debian_package(COMPONENT NAME SECTION DESCRIPTION [DEPENDS components...]
#                [PACKAGE_DEPENDS debian-packages...])
# The first line of DESCRIPTION is the package's synopsis.
function(debian_package component name section description)
  cmake_parse_arguments(PARSE_ARGV 4 arg "" "" "DEPENDS;PACKAGE_DEPENDS")
  string(TOUPPER ${component} var)
  set(CPACK_DEBIAN_${var}_PACKAGE_NAME ${name} PARENT_SCOPE)
  set(CPACK_DEBIAN_${var}_PACKAGE_SECTION ${section} PARENT_SCOPE)
  set(CPACK_COMPONENT_${var}_DESCRIPTION "${description}" PARENT_SCOPE)
  set(CPACK_COMPONENT_${var}_DEPENDS ${arg_DEPENDS} PARENT_SCOPE)
  if(arg_PACKAGE_DEPENDS)
    list(JOIN arg_PACKAGE_DEPENDS ", " depends)
    set(CPACK_DEBIAN_${var}_PACKAGE_DEPENDS "${depends}" PARENT_SCOPE)
  endif()
endfunction()

debian_package(tasquel-runtime libtasquel1 libs
  "Tasquel runtime library\nKeeps MySQL/MariaDB table structures in step with CREATE TABLE scripts or\nlive tables, through unixODBC and MariaDB Connector/ODBC."
  PACKAGE_DEPENDS unixodbc odbc-mariadb)
debian_package(tasquel-dev libtasquel-dev libdevel
  "Tasquel development files\nHeaders, CMake package (find_package(Tasquel)) and pkg-config file (tasquel)."
  DEPENDS tasquel-runtime PACKAGE_DEPENDS qt6-base-dev)
debian_package(pendrix-runtime libpendrix10 libs
  "Pendrix dialog control library\nThe Qt widget cdg, which drives the standard dialogs through properties.")
debian_package(pendrix-dev libpendrix-dev libdevel
  "Pendrix development files\nHeaders, CMake package (find_package(Pendrix)) and pkg-config file (pendrix)."
  DEPENDS pendrix-runtime PACKAGE_DEPENDS qt6-base-dev)
debian_package(tool tasquel database
  "Command-line tool for Tasquel\nUpdates a database's tables from CREATE TABLE scripts and calls the\nlibrary's methods by name; tasquel-register registers the libraries'\nclasses for clients that create them by name; with man page, bash\ncompletion and examples."
  DEPENDS tasquel-runtime automationclient-runtime)
debian_package(designer libpendrix-designer devel
  "Qt Designer plugin for the Pendrix dialog control\nPuts cdg in Designer's widget box."
  DEPENDS pendrix-runtime)

debian_package(automationclient-runtime libautomation-client1 libs
  "Client library that creates classes by name\nFinds a class in the class registry, loads the library that serves it and\ncalls its members by name, as a client that links neither library does.")
debian_package(automationclient-dev libautomation-client-dev libdevel
  "Development files of the client library that creates classes by name\nHeaders, CMake package (find_package(AutomationClient)) and pkg-config file\n(automationclient)."
  DEPENDS automationclient-runtime PACKAGE_DEPENDS qt6-base-dev)

debian_package(orvelin orvelin misc
  "Start-up program opening a workbook in LibreOffice Calc\nAttaches to the LibreOffice Calc the user runs, or starts one, opens the\nworkbook next to the program in it and hands it to the user, then shows\nits form of controls."
  DEPENDS automationclient-runtime pendrix-runtime tool PACKAGE_DEPENDS libreoffice-calc)

# The runtime package registers the ODBC driver name the library's connection
# strings use; dpkg runs ldconfig itself only when a package brings no
# post-install step of its own.
set(REGISTER_ODBC_DRIVER ${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/tasquel/register-odbc-driver)
configure_file(libtasquel-postinst.in tasquel-runtime/postinst @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_TASQUEL-RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/tasquel-runtime/postinst)

# The strip step of InstallLayout.cmake belongs to no component and installs
# nothing: it must not make a package of its own.
get_cmake_property(CPACK_COMPONENTS_ALL COMPONENTS)
list(REMOVE_ITEM CPACK_COMPONENTS_ALL Unspecified)

include(CPack)
