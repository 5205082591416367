# "Ferramentas" / "Histórico de Alterações".
target_link_libraries(zv_treasury_shell PUBLIC zv_treasury_history)
