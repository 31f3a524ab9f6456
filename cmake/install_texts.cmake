# Included by the install rules (package.cmake), at install time: writes the
# README and the man page for the prefix being installed to.
#   KX_SOURCE_DIR, and KX_DOCDIR, KX_DATADIR, KX_MANDIR relative to the prefix
#
# The man page names /usr/share/doc/kxsetenv and /usr/share/kxsetenv, the
# package's folders; under another prefix it names that prefix's.  The
# README's links to files that are installed beside it are kept (or led to
# the installed name); any other link becomes its plain text.

function(kx_full_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

function(kx_install_text relative_dir name text)
  kx_full_path(dir "${relative_dir}")
  set(file "$ENV{DESTDIR}${dir}/${name}")
  message(STATUS "Installing: ${file}")
  file(WRITE "${file}" "${text}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${file}")
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()

# ---- the man page ----
kx_full_path(kx_doc "${KX_DOCDIR}")
kx_full_path(kx_data "${KX_DATADIR}")
file(READ "${KX_SOURCE_DIR}/docs/kxsetenv.1" kx_page)
# roff takes a - in a path as a hyphen; \- is the character.
string(REPLACE "-" "\\-" kx_doc "${kx_doc}")
string(REPLACE "-" "\\-" kx_data "${kx_data}")
string(REPLACE "/usr/share/doc/kxsetenv" "@KX_DOC@" kx_page "${kx_page}")
string(REPLACE "/usr/share/kxsetenv" "@KX_DATA@" kx_page "${kx_page}")
string(REPLACE "@KX_DOC@" "${kx_doc}" kx_page "${kx_page}")
string(REPLACE "@KX_DATA@" "${kx_data}" kx_page "${kx_page}")
kx_install_text("${KX_MANDIR}/man1" kxsetenv.1 "${kx_page}")

# ---- the README ----
file(READ "${KX_SOURCE_DIR}/README.md" kx_readme)
string(REGEX MATCHALL "\\[[^]\n]*\\]\\([^)\n]*\\)" kx_links "${kx_readme}")
list(REMOVE_DUPLICATES kx_links)
foreach(link IN LISTS kx_links)
  string(REGEX REPLACE "^\\[([^]]*)\\]\\(([^)]*)\\)$" "\\1" text "${link}")
  string(REGEX REPLACE "^\\[([^]]*)\\]\\(([^)]*)\\)$" "\\2" target "${link}")
  if(target MATCHES "^(#|https?:|docs/screens/)")
    continue()  # an anchor, the web, or a picture installed at that place
  elseif(target STREQUAL "docs/KXSETENV.TXT")
    set(replacement "[${text}](KXSETENV.TXT)")
  elseif(target STREQUAL "LICENSE")
    set(replacement "[${text}](copyright)")  # which holds the licence's text
  else()
    set(replacement "${text}")
  endif()
  string(REPLACE "${link}" "${replacement}" kx_readme "${kx_readme}")
endforeach()
kx_install_text("${KX_DOCDIR}" README.md "${kx_readme}")
