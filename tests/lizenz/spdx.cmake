# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, header, script and CMake file of the project names its licence in one of its first
# two lines (the second when the first is a shebang). Run with cmake -DWURZEL=<source folder> -P.
file(GLOB_RECURSE quellen LIST_DIRECTORIES false
  ${WURZEL}/src/* ${WURZEL}/tests/* ${WURZEL}/bench/* ${WURZEL}/scripts/* ${WURZEL}/packaging/*.cmake)
list(APPEND quellen ${WURZEL}/CMakeLists.txt ${WURZEL}/.ci/run)
set(fehlend)
foreach(datei ${quellen})
  get_filename_component(name ${datei} NAME)
  file(RELATIVE_PATH relativ ${WURZEL} ${datei})
  # Source code and scripts only: data a test reads keeps the bytes its format fixes.
  if(NOT relativ MATCHES "^(scripts/|\\.ci/)" AND NOT name MATCHES "(\\.(cpp|h|in|py|sh|cmake|rc|nsi)|^CMakeLists\\.txt)$")
    continue()
  endif()
  file(STRINGS ${datei} kopf LIMIT_COUNT 2)
  if(NOT kopf MATCHES "SPDX-License-Identifier: GPL-3\\.0-or-later")
    list(APPEND fehlend ${relativ})
  endif()
endforeach()
list(LENGTH quellen anzahl)
if(fehlend)
  list(JOIN fehlend "\n  " liste)
  message(FATAL_ERROR "Ohne SPDX-Zeile:\n  ${liste}")
endif()
message(STATUS "${anzahl} Dateien geprueft, alle mit SPDX-Zeile")
