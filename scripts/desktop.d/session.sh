# Sourced by scripts/test-desktop and scripts/test-window-managers.
#
# The window managers players use, one row each: its name, the command that starts it without a
# desktop session of its own, and the cases of the window-manager test that it cannot take part
# in, each with the reason above its row. Every other case runs under every one of them.
window_managers=(
  "openbox|openbox --sm-disable|"
  "xfwm4|xfwm4 --compositor=off --sm-client-disable|"
  "metacity|metacity --no-composite --sm-disable|"
  # The start dialog offers no minimise button, and IceWM does not minimise a window without one.
  "icewm|icewm|theStartDialogMinimisesAlone"
  "fluxbox|fluxbox|"
  # GNOME's, as an X window manager: it wants a D-Bus session bus, not a GNOME session, and its
  # animations off (settings of its own), so that the screen shows a window once it is mapped,
  # not a quarter of a second later. It holds every click on a window under a child window of
  # its own and never delivers it, so no click can bury a child; it minimises neither the start
  # dialog (no minimise button) nor a child window alone. Its screen is composited: what the X
  # server gives of a window's pixels lagged mutter's picture in the whole script's runs (2 of 2,
  # yet 3 of 3 alone), so the drawn-whole comparison is left to the other window managers.
  "mutter|dbus-run-session -- bash -c 'export XDG_CONFIG_HOME=\$(mktemp -d) && \
gsettings set org.gnome.desktop.interface enable-animations false && \
exec mutter --x11 --sm-disable'|noClickBuriesAChildWindow \
aChildMinimisedAloneTakesTheMainWindowAlong theStartDialogMinimisesAlone \
aWindowOpenedAgainIsDrawnWhole"
)

# A field of a window manager's row: 2 the command, 3 the cases it cannot take part in.
window_manager_field() {
  local entry
  for entry in "${window_managers[@]}"; do
    [ "${entry%%|*}" = "$1" ] && { echo "$entry" | cut -d'|' -f"$2"; return; }
  done
  echo "no window manager called $1" >&2
  return 1
}

# Runs a command under a window manager (by name, or "none") in an Xvfb of its own on a screen
# of the given size, with a screen reader's accessibility bus and Qt's bridge to it when asked
# ("a11y"). The window manager is up once it names itself on the root window.
session() {
  local wm="$1" screen="$2" bus="$3" command=""
  shift 3
  [ "$wm" != none ] && { command=$(window_manager_field "$wm" 2) || return 1; }
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
    wm=$1 bus=$2; shift 2
    up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "#"; }
    if [ -n "$wm" ]; then
      # Now and then a window manager dies at start on a busy machine: it gets three tries.
      log=$(mktemp)
      for _ in 1 2 3; do
        setsid bash -c "exec $wm" >"$log" 2>&1 & pid=$!
        for _ in $(seq 100); do up && break; sleep 0.1; done
        up && break
        { kill -9 -- -$pid; wait $pid; } 2>/dev/null
      done
      up || { echo "$wm did not start:"; cat "$log"; exit 1; }
    fi
    if [ "$bus" = a11y ]; then
      dbus-run-session -- bash -c "/usr/libexec/at-spi-bus-launcher --launch-immediately & \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \"\$@\"; status=\$?; kill \$!; exit \$status" sh "$@"
    else
      "$@"
    fi
    status=$?
    # The window manager and whatever it started; some ignore a polite request once alone.
    [ -n "$wm" ] && { kill -- -$pid; sleep 0.2; kill -9 -- -$pid; } 2>/dev/null
    exit $status' sh "$command" "$bus" "$@"
}

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

# Runs a command as a Wayland client of weston, headless, on an output of the given size.
wayland_session() {
  local size="$1" runtime socket status
  shift
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  socket=wayland-valdara
  XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --socket="$socket" \
    --width="${size%x*}" --height="${size#*x}" --idle-time=0 >"$runtime/weston.log" 2>&1 &
  local weston=$!
  for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
  [ -S "$runtime/$socket" ] || { echo "weston did not start:"; cat "$runtime/weston.log"; return 1; }
  XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
  status=$?
  kill "$weston"
  wait "$weston" 2>/dev/null
  rm -rf "$runtime"
  return $status
}
