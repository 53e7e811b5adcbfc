-- A layout script that starts cleanly and can be updated every frame.
frames = 0
function start()
    frames = 0
end
function update()
    frames = frames + 1
end
