# What `cmake --install` puts under its prefix. The programs find their resources at ../share/quillomar beside
# themselves, so the two folders keep these names whatever the prefix is.

install(TARGETS quillomar quillomar-sampler RUNTIME DESTINATION bin)

# The press's own notes (.ledger, .made) stay behind, and so does the icon, which goes where desktops look for it.
install(DIRECTORY ${QUILLOMAR_RESOURCES}/ DESTINATION share/quillomar PATTERN ".*" EXCLUDE PATTERN icon EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/cmake/desktop/quillomar.desktop DESTINATION share/applications)
# The drawing is made of the press's parts, so desktops get it as pictures.
foreach(size 48 64 128 256)
    install(FILES ${QUILLOMAR_RESOURCES}/icon/quillomar_${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
            RENAME quillomar.png)
endforeach()
